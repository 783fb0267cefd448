#pragma once

#include "engine/input/Input.h"
#include "engine/ui/PointerTarget.h"

namespace Dovi::Engine {

/// Turns what the mouse and each finger did into the events of the targets under them.
class EventSystem {
public:
    void Update();

    /// Lifts every pointer without a click, as when the application loses the screen.
    void CancelAll();

private:
    struct Pointer {
        std::int64_t Id = 0;
        Vec2 Position{0}, PressedAt{0};
        Handle<GameObject> Hit, Hovered, Pressed, Dragged;

        /// The button that this finger landed just beside.
        Handle<GameObject> NearlyHit;
        bool IsDown = false, IsDragging = false;
    };

    Pointer& PointerOf(std::int64_t id);
    static void Hover(Pointer& pointer);
    static void SetHovered(Pointer& pointer, GameObject* target);
    static void Press(Pointer& pointer);
    static void Drag(Pointer& pointer);
    static void Lift(Pointer& pointer, bool counts);

    /// False when a handler refused.
    static bool Send(const Pointer& pointer, Handle<GameObject> to, Event<PointerEvent&> PointerTarget::*event);

    std::vector<Pointer> _pointers;
};

} // namespace Dovi::Engine
