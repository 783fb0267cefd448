#pragma once

#include "base/Math.h"
#include "engine/input/Key.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace Dovi::Engine {

enum class PointerPhase { Down, Move, Up, Cancel };

/// What one finger, or the mouse with its left button, did.
struct PointerInput {
    static constexpr std::int64_t Mouse = -1;

    std::int64_t Id = Mouse;
    PointerPhase Phase = PointerPhase::Move;
    Vec2 Position{0};
};

enum class Device { Keyboard, Mouse, Touch };

namespace Input {

bool IsHeld(Key key);
bool IsShiftHeld();

/// Whether the key went down this frame. The press is then used up, so that one press does one thing: ask only when
/// ready to act on it.
bool TakePress(Key key);
bool TakeAnyPress(std::initializer_list<Key> keys);

/// WASD and the arrow keys as (right - left, up - down).
Vec2 DirectionKeys();

/// The screen position of a click or touch that began this frame and that no part of the interface caught. Used up
/// like a press.
std::optional<Vec2> TakeWorldClick();

Device LastDevice();

// For the platform; what it feeds is seen by the next frame.
void FeedKey(Key key, bool down);
void FeedPointer(const PointerInput& pointer);
void ReleaseKeys();

// For the frame and the event system.
void BeginFrame();
const std::vector<PointerInput>& Pointers();
void OfferWorldClick(Vec2 position, std::int64_t pointer);
/// A finger cancelled in the frame it came down has not tapped the world.
void WithdrawWorldClick(std::int64_t pointer);

} // namespace Input
} // namespace Dovi::Engine
