/*
 * Climbs from an object through its parents to the first with a suitable enabled target, or
 * returns null past the root.
 */
#include "engine/ui/PointerTarget.h"

namespace Dovi::Engine {

GameObject* PointerTarget::Above(GameObject* object, bool draggable) {
    for (; object; object = object->Parent()) {
        bool found = false;
        object->ForEachEnabled<PointerTarget>(
            [&](const PointerTarget& target) { found |= !draggable || target.Draggable; });
        if (found)
            break;
    }
    return object;
}

} // namespace Dovi::Engine
