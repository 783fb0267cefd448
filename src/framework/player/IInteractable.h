#pragma once

#include "engine/Engine.h"

namespace Dovi::Characters {

/// The physics layer on which the player looks for something to use.
inline constexpr int InteractionLayer = 7;

/// A component that the player can use, through a collider on its object or on one below it.
class IInteractable {
public:
    virtual void Interact() = 0;

    /// Whether using it now would do anything.
    virtual bool Responds() const { return true; }

    /// The person over whom the talk bubble stands while this is the player's target; none for a thing.
    virtual GameObject* TalkAnchor() { return nullptr; }

protected:
    ~IInteractable() = default;
};

/// Of the targets in reach, the highest priority is chosen, wherever it stands. Without one, a target has 0.
class InteractionPriority : public Component {
public:
    explicit InteractionPriority(int priority = 0) : _priority(priority) {}

    int Priority() const { return _priority; }

private:
    int _priority;
};

} // namespace Dovi::Characters
