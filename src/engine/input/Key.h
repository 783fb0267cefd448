#pragma once

#include <optional>
#include <string>

namespace Dovi::Engine {

/// Keys by their place on the keyboard (USB usage numbers). Keys without a name here pass through by number.
// clang-format off
enum class Key {
    A = 4, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    Enter, Escape, Backspace, Tab, Space,
    Backquote = 53, F1 = 58,
    Right = 79, Left, Down, Up,
    KeypadEnter = 88,
    LeftShift = 225, RightShift = 229,
    Count = 512
};
// clang-format on

/// By SDL's names: "E", "Space", "Left Shift".
std::optional<Key> KeyFromName(const std::string& name);

} // namespace Dovi::Engine
