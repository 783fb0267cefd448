/*
 * Turns raw pointer input into enter, exit, down, up, click, drag and drop events. For each input,
 * Update first refreshes what the pointer is over and then presses, drags or lifts, because a
 * press goes to whatever is hovered at that moment. A record per pointer remembers what it pressed
 * and drags until it is lifted. A finger that lands on no target is given the nearest usable
 * button whose touch area it is in. Finger records are dropped at the end of the update once
 * lifted, while the mouse's stays.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Guard.h"
#include "engine/core/Screen.h"
#include "engine/core/Shared.h"
#include "engine/ui/Focus.h"
#include "engine/ui/GuiLayer.h"

namespace Dovi::Engine {
namespace {

// In reference pixels: a button counts as at least a fingertip across, and a little more than it looks.
constexpr float Fingertip = 76, LeastReach = 10;

Rect TouchArea(const GameObject& button) {
    const Rect area = button.GetComponent<RectTransform>()->ScreenRect();
    // At a screen scale of 1, a button of 40 by 100 first grows to 60 by 120, and then to 76 by
    // 120.
    const Vec2 size = glm::max(area.Size() + 2 * LeastReach * Screen::Scale(), Vec2(Fingertip * Screen::Scale()));
    return Rect::FromCenter(area.Center(), size);
}

GameObject* NearMiss(Vec2 point) {
    GameObject* nearest = nullptr;
    float nearestDistance = 0;
    for (const Button* button : Focus::ReachableButtons()) {
        // Touch areas of neighbours can overlap, so the distance to the visible rectangle decides.
        // On a tie the first one found stays.
        const float distance = Distance(button->Transform().ScreenRect().ClosestPoint(point), point);
        if (button->IsUsable() && TouchArea(button->Owner()).Contains(point) &&
            (!nearest || distance < nearestDistance)) {
            nearest = &button->Owner();
            nearestDistance = distance;
        }
    }
    return nearest;
}

float DragThresholdOf(const GameObject& object) {
    // With several draggable targets on the object the last one's threshold holds; with none it
    // stays 0.
    float threshold = 0;
    object.ForEachEnabled<PointerTarget>([&](const PointerTarget& target) {
        if (target.Draggable)
            threshold = target.DragThreshold;
    });
    return threshold * Screen::Scale();
}

} // namespace

void EventSystem::Update() {
    for (const PointerInput& input : Input::Pointers()) {
        Pointer& pointer = PointerOf(input.Id);
        pointer.Position = input.Position;
        Hover(pointer);
        switch (input.Phase) {
        case PointerPhase::Down: Press(pointer); break;
        case PointerPhase::Move: Drag(pointer); break;
        case PointerPhase::Up: Lift(pointer, true); break;
        case PointerPhase::Cancel:
            // Press may have offered this pointer to the world as a click, and a cancelled one
            // must not count there either.
            Input::WithdrawWorldClick(pointer.Id);
            Lift(pointer, false);
            break;
        }
    }

    for (Pointer& pointer : _pointers) {
        // Screens come and go under a resting mouse; a lifted finger, or a mouse set aside, is over nothing.
        if (pointer.Id == PointerInput::Mouse && Input::LastDevice() == Device::Mouse)
            Hover(pointer);
        else if (pointer.Id != PointerInput::Mouse && !pointer.IsDown)
            SetHovered(pointer, nullptr);
    }
    // Must follow the loop above, which sends these fingers' exit events.
    std::erase_if(_pointers,
                  [](const Pointer& pointer) { return pointer.Id != PointerInput::Mouse && !pointer.IsDown; });
}

void EventSystem::CancelAll() {
    for (Pointer& pointer : _pointers) {
        // The up and exit events still go out, so that targets which count pointers, as Button
        // does, get back to zero.
        Lift(pointer, false);
        SetHovered(pointer, nullptr);
    }
    _pointers.clear();
}

// Adding a pointer can move the others in memory, so a returned reference holds only until the
// next new id.
EventSystem::Pointer& EventSystem::PointerOf(std::int64_t id) {
    const auto found = std::find_if(_pointers.begin(), _pointers.end(), [&](const Pointer& p) { return p.Id == id; });
    return found != _pointers.end() ? *found : _pointers.emplace_back(Pointer{.Id = id});
}

void EventSystem::Hover(Pointer& pointer) {
    const bool covered = Shared<GuiLayer>().Covers(pointer.Position);
    pointer.Hit = covered ? nullptr : CanvasWalk::Raycast(CanvasWalk::Run(), pointer.Position);
    GameObject* target = PointerTarget::Above(pointer.Hit.Get());
    // Nothing lies directly under a finger that pressed beside its button. Without this, the next
    // Hover would send the button an exit, and lifting the finger would not click it.
    if (!target && pointer.NearlyHit && TouchArea(*pointer.NearlyHit).Contains(pointer.Position))
        target = pointer.NearlyHit.Get();
    SetHovered(pointer, target);
}

void EventSystem::SetHovered(Pointer& pointer, GameObject* target) {
    if (pointer.Hovered == target)
        return;
    // The new target is stored before the exit goes out, so Hovered is already current while
    // handlers run.
    Send(pointer, std::exchange(pointer.Hovered, target), &PointerTarget::OnPointerExit);
    Send(pointer, pointer.Hovered, &PointerTarget::OnPointerEnter);
}

void EventSystem::Press(Pointer& pointer) {
    // Ends a press whose up never arrived, without a click. It does nothing when the pointer is
    // not down.
    Lift(pointer, false);
    pointer.IsDown = true;
    pointer.PressedAt = pointer.Position;
    // The pointer counts as down but has pressed nothing, so later moves and the lift reach no
    // target of this press.
    if (Shared<GuiLayer>().Covers(pointer.Position))
        return;
    if (!pointer.Hovered && pointer.Id != PointerInput::Mouse) {
        pointer.NearlyHit = NearMiss(pointer.Position);
        SetHovered(pointer, pointer.NearlyHit.Get());
    }
    // A graphic that catches pointers keeps the press from the world even when no target is there
    // to handle it.
    if (!pointer.Hit && !pointer.Hovered)
        Input::OfferWorldClick(pointer.Position, pointer.Id);
    pointer.Pressed = pointer.Hovered;
    pointer.Dragged = PointerTarget::Above(pointer.Pressed.Get(), true);
    Send(pointer, pointer.Pressed, &PointerTarget::OnPointerDown);
}

void EventSystem::Drag(Pointer& pointer) {
    if (!pointer.Dragged)
        return;
    if (!pointer.IsDragging) {
        if (Distance(pointer.Position, pointer.PressedAt) < DragThresholdOf(*pointer.Dragged))
            return;
        // A refusal clears Dragged, so the handler is asked once per press, and the press can
        // still end as a click.
        pointer.IsDragging = Send(pointer, pointer.Dragged, &PointerTarget::OnBeginDrag);
        if (!pointer.IsDragging)
            pointer.Dragged = nullptr;
    }
    Send(pointer, pointer.Dragged, &PointerTarget::OnDrag);
}

void EventSystem::Lift(Pointer& pointer, bool counts) {
    // Clearing the flag first makes a second lift harmless, and handlers of the up event already
    // see IsDown as false.
    if (!std::exchange(pointer.IsDown, false))
        return;
    Send(pointer, pointer.Pressed, &PointerTarget::OnPointerUp);
    if (pointer.IsDragging) {
        // The drop goes out before the drag ends and while Dragged is still set, so the receiver
        // can read from the event what it is given.
        if (counts)
            Send(pointer, pointer.Hovered, &PointerTarget::OnDrop);
        Send(pointer, pointer.Dragged, &PointerTarget::OnEndDrag);
    } else if (counts && pointer.Pressed == pointer.Hovered) {
        // A press that became a drag never clicks, but one that slid off and came back to the same
        // object does.
        Send(pointer, pointer.Pressed, &PointerTarget::OnPointerClick);
    }
    pointer.Pressed = pointer.Dragged = pointer.NearlyHit = nullptr;
    pointer.IsDragging = false;
}

bool EventSystem::Send(const Pointer& pointer, Handle<GameObject> to, Event<PointerEvent&> PointerTarget::*event) {
    PointerEvent details{.Id = pointer.Id,
                         .IsTouch = pointer.Id != PointerInput::Mouse,
                         .IsDown = pointer.IsDown,
                         .Position = pointer.Position,
                         .Over = pointer.Hit.Get(),
                         .Dragged = pointer.Dragged.Get()};
    // The targets share one event, so a refusal by one of them can be seen by the next. Without a
    // receiver nothing refuses and the result is true.
    if (to)
        to->ForEachEnabled<PointerTarget>(
            [&](PointerTarget& target) { Guard([&] { (target.*event).Raise(details); }); });
    return !details.Refused;
}

} // namespace Dovi::Engine
