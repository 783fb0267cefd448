/*
 * Maps a collider to its interactable, searching upwards through the parents on a miss. An entry
 * counts only while its host is alive and enabled; otherwise a new find overwrites it. Failed
 * searches are not stored.
 */
#include "framework/player/InteractableCache.h"

namespace Dovi::Player {

using Characters::IInteractable;

namespace {

IInteractable* SearchUpwards(const GameObject* object) {
    IInteractable* found = nullptr;
    for (; object && !found; object = object->Parent())
        object->ForEachEnabled<IInteractable>([&](IInteractable& interactable) {
            if (!found)
                found = &interactable;
        });
    return found;
}

} // namespace

IInteractable* InteractableCache::Find(Collider& collider) {
    const auto end = _entries.begin() + std::ptrdiff_t(_count);
    auto entry = std::find_if(_entries.begin(), end, [&](const Entry& known) { return known.Key == &collider; });
    if (entry != end && entry->Host && entry->Host->IsActiveAndEnabled())
        return entry->Interactable;

    IInteractable* found = SearchUpwards(&collider.Owner());
    if (!found)
        return nullptr;
    if (entry == end) {
        // When it is full it simply starts over.
        _count %= _entries.size();
        // With 256 entries the count has just wrapped to 0, which puts all old entries outside the
        // searched range; slot 0 is filled and the count becomes 1.
        entry = _entries.begin() + std::ptrdiff_t(_count++);
    }
    *entry = {collider, dynamic_cast<Component*>(found), found};
    return found;
}

} // namespace Dovi::Player
