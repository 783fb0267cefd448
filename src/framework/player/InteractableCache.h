#pragma once

#include "framework/player/IInteractable.h"

#include <array>

namespace Dovi::Player {

/// Remembers which interactable each collider stands for. Every read tests its entry again, so none goes stale.
class InteractableCache {
public:
    /// The first enabled interactable on the collider's object or above it.
    Characters::IInteractable* Find(Collider& collider);

private:
    struct Entry {
        Handle<Collider> Key;
        Handle<Component> Host;
        Characters::IInteractable* Interactable = nullptr;
    };

    std::array<Entry, 256> _entries;
    std::size_t _count = 0;
};

} // namespace Dovi::Player
