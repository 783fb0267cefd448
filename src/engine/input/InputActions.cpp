/*
 * Maps named actions to keys and answers them from the state that Input keeps. Value only looks at
 * held keys, while TakePerformed uses presses up. The default set is shared and can be changed, so
 * new keys or a switched-off action affect everyone who uses it.
 */
#include "engine/input/InputActions.h"

#include "engine/core/Shared.h"

namespace Dovi::Engine {
namespace {

// Enter serves both Interact and Submit; whichever action asks first takes the press.
struct Defaults {
    InputActions Actions{{
        {"Player",
         {{.Name = "Move",
           .Left = {Key::A, Key::Left},
           .Right = {Key::D, Key::Right},
           .Down = {Key::S, Key::Down},
           .Up = {Key::W, Key::Up}},
          {.Name = "Interact", .Keys = {Key::Enter, Key::KeypadEnter}}}},
        {"UI",
         {{.Name = "Submit", .Keys = {Key::Enter, Key::KeypadEnter, Key::Space}},
          {.Name = "Cancel", .Keys = {Key::Escape}}}},
    }};
};

float AnyHeld(const std::vector<Key>& keys) {
    return std::any_of(keys.begin(), keys.end(), Input::IsHeld) ? 1 : 0;
}

} // namespace

Vec2 InputAction::Value() const {
    return Enabled ? Vec2(AnyHeld(Right) - AnyHeld(Left), AnyHeld(Up) - AnyHeld(Down)) : Vec2(0);
}

bool InputAction::TakePerformed() const {
    // Counting visits every key, where any_of would stop at the first hit and leave a second press
    // for the next call. A disabled action takes nothing.
    return Enabled && std::count_if(Keys.begin(), Keys.end(), Input::TakePress) > 0;
}

// The pointer leads into the vectors and is invalid once they reallocate.
InputAction* InputActions::Find(std::string_view map, std::string_view action) {
    for (InputActionMap& candidates : Maps)
        for (InputAction& candidate : candidates.Actions)
            if (candidates.Name == map && candidate.Name == action)
                return &candidate;
    return nullptr;
}

InputActions& InputActions::Default() {
    return Shared<Defaults>().Actions;
}

} // namespace Dovi::Engine
