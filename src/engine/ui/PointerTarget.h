#pragma once

#include "engine/ui/RectTransform.h"

#include <cstdint>

namespace Dovi::Engine {

struct PointerEvent {
    std::int64_t Id = 0;
    bool IsTouch = false, IsDown = false;
    Vec2 Position{0};

    /// The object under the pointer, and the one it drags.
    GameObject* Over = nullptr;
    GameObject* Dragged = nullptr;

    /// Set by a handler of `OnBeginDrag` to call the drag off.
    bool Refused = false;
};

/// Hears the pointers that land on its object, or on one below it that has no target of its own. Some graphic there
/// must be a raycast target.
class PointerTarget : public Widget {
public:
    /// The nearest object at or above this one that has an enabled target, or a draggable one.
    static GameObject* Above(GameObject* object, bool draggable = false);

    /// A pointer that presses it and moves away drags it, and then no longer clicks.
    bool Draggable = false;

    /// How far, in reference pixels, a pointer moves before a drag begins; 0 for a stick.
    float DragThreshold = 10;

    Event<PointerEvent&> OnPointerEnter, OnPointerExit, OnPointerDown, OnPointerUp, OnPointerClick;
    Event<PointerEvent&> OnBeginDrag, OnDrag, OnEndDrag;

    /// Something was dropped here; raised before the dragged target's `OnEndDrag`.
    Event<PointerEvent&> OnDrop;
};

} // namespace Dovi::Engine
