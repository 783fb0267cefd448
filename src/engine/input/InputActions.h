#pragma once

#include "engine/input/Input.h"

#include <string_view>

namespace Dovi::Engine {

/// Something the player can do, and the keys that do it.
struct InputAction {
    std::string Name;
    std::vector<Key> Keys;
    std::vector<Key> Left, Right, Down, Up;
    bool Enabled = true;

    /// The direction keys as (right - left, up - down).
    Vec2 Value() const;

    /// Whether one of `Keys` went down this frame; uses the press up.
    bool TakePerformed() const;
};

struct InputActionMap {
    std::string Name;
    std::vector<InputAction> Actions;
};

struct InputActions {
    std::vector<InputActionMap> Maps;

    InputAction* Find(std::string_view map, std::string_view action);

    /// "Player" with "Move" and "Interact" (keypad Enter and Enter), and "UI" with "Submit" and "Cancel".
    static InputActions& Default();
};

} // namespace Dovi::Engine
