/*
 * Lets the keyboard move one focus among the buttons, press the focused one and frame it on the
 * screen. A shared Selection holds it, and Set changes it and tells both buttons. Which buttons
 * can be reached comes from the same canvas walk and raycast that pointers use, so a button whose
 * middle is covered is out of reach for keys as well. Arrow keys look for the best neighbour by
 * position, while Tab goes round in painting order.
 */
#include "engine/ui/Focus.h"

#include "engine/core/Screen.h"
#include "engine/input/InputActions.h"
#include "engine/scene/Registry.h"

namespace Dovi::Engine::Focus {
namespace {

constexpr Color MarkColor = Color::Hex(0xFCE07A), MarkEdgeColor = Color::Hex(0x2A1A24);
constexpr float MarkWidth = 3, MarkEdgeWidth = 2;

// Being out of line counts for more than being far, so that focus runs along rows and columns.
constexpr float SidewaysCost = 3;

struct Selection {
    Handle<Button> Selected;
};

bool CanBeHit(const std::vector<CanvasWalk::Entry>& entries, const Button& button) {
    // Only the middle is tested, so a button partly covered or partly off the screen still passes
    // while its centre is free.
    const Vec2 middle = button.Transform().ScreenRect().Center();
    return Rect(Vec2(0), Screen::Size()).Contains(middle) &&
           PointerTarget::Above(CanvasWalk::Raycast(entries, middle)) == &button.Owner();
}

std::vector<Button*> Stops() {
    std::vector<Button*> stops = ReachableButtons();
    std::erase_if(stops, [](const Button* button) { return !button->Navigable || !button->IsUsable(); });
    return stops;
}

Vec2 TakeDirection() {
    const auto pressed = [](Key key, Key other) { return Input::TakeAnyPress({key, other}) ? 1.f : 0.f; };
    const float across = pressed(Key::Right, Key::D) - pressed(Key::Left, Key::A);
    // Sideways wins over up and down, so the result is never diagonal, and opposite keys cancel
    // out.
    return across != 0 ? Vec2(across, 0) : Vec2(0, pressed(Key::Up, Key::W) - pressed(Key::Down, Key::S));
}

Button* Neighbour(const Button& from, Vec2 direction) {
    const Rect start = from.Transform().ScreenRect();
    // Swapping the axes is enough, as directions run along one axis and the sign is dropped below.
    const Vec2 sideways(direction.y, direction.x);
    Button* best = nullptr;
    float bestCost = 0;
    for (Button* button : Stops()) {
        const Rect area = button->Transform().ScreenRect();
        const Vec2 offset = area.Center() - start.Center();
        // The empty space between the two rectangles on each axis, or 0 where they overlap on it.
        const Vec2 gap = glm::max(glm::abs(offset) - (area.Size() + start.Size()) / 2.f, Vec2(0));
        const float ahead = glm::dot(offset, direction);
        // A candidate's centre must lie beyond the starting button's own edge, so one that is
        // merely a little off-centre does not count as ahead.
        if (button == &from || ahead <= std::abs(glm::dot(start.Size(), direction)) / 2)
            continue;
        // Going right between buttons of 100 by 40, one at offset (120, 0) costs 20 + 0 + 12 = 32.
        // One at (110, 60) is nearer ahead but costs 10 + 60 + 12.5, so the first wins. The last
        // term decides between equal gaps.
        const float cost =
            std::abs(glm::dot(gap, direction)) + SidewaysCost * std::abs(glm::dot(gap, sideways)) + Length(offset) / 10;
        if (!best || cost < bestCost) {
            best = button;
            bestCost = cost;
        }
    }
    return best;
}

} // namespace

Button* Current() {
    Button* selected = Shared<Selection>().Selected.Get();
    // The selection itself is kept, so a button disabled for a while has the focus again once it
    // is back.
    return selected && selected->IsActiveAndEnabled() ? selected : nullptr;
}

void Set(Button* button) {
    // Stored before the events are raised, so a handler that asks for the selection finds the new
    // one.
    const Handle<Button> previous = std::exchange(Shared<Selection>().Selected, button);
    if (previous == button)
        return;
    if (previous)
        previous->OnDeselect.Raise();
    if (button)
        button->OnSelect.Raise();
}

std::vector<Button*> ReachableButtons() {
    const auto& entries = CanvasWalk::Run();
    std::vector<Button*> buttons;
    for (const CanvasWalk::Entry& entry : entries) {
        const GameObject* target = entry.Catches ? PointerTarget::Above(&entry.Shown->Owner()) : nullptr;
        Button* button = target ? target->GetComponent<Button>() : nullptr;
        // Several graphics, such as a face and its label, can lead to the same button; the first
        // one sets its place in the order.
        const bool isNew = button && std::find(buttons.begin(), buttons.end(), button) == buttons.end();
        if (isNew && button->IsActiveAndEnabled() && CanBeHit(entries, *button))
            buttons.push_back(button);
    }
    return buttons;
}

bool IsReachable(const Button& button) {
    return button.IsActiveAndEnabled() && CanBeHit(CanvasWalk::Run(), button);
}

void HandleKeys() {
    Button* current = Current();
    if (!current || !IsReachable(*current))
        return;
    if (const Vec2 direction = TakeDirection(); direction != Vec2(0)) {
        // Without a neighbour the key press is spent and the focus stays.
        if (Button* next = Neighbour(*current, direction))
            Set(next);
    } else if (const InputAction* submit = InputActions::Default().Find("UI", "Submit")) {
        // Usability is asked first, so that an unusable button does not use up the submit press.
        if (current->IsUsable() && submit->TakePerformed())
            current->Click();
    }
}

void HandleLeftoverTab() {
    if (!Input::TakePress(Key::Tab))
        return;
    const std::vector<Button*> stops = Stops();
    if (stops.empty())
        return;
    // When the focus is on none of the stops, this is their count, and the first stop is taken
    // below, even with Shift.
    const auto at = std::size_t(std::find(stops.begin(), stops.end(), Current()) - stops.begin());
    // Going back one is going forward by all but one, which never drops below zero: from 0 of 4
    // stops, (0 + 3) % 4 = 3.
    const std::size_t step = Input::IsShiftHeld() ? stops.size() - 1 : 1;
    Set(stops[at == stops.size() ? 0 : (at + step) % stops.size()]);
}

void DrawMark(DrawList& list) {
    const Button* current = Current();
    if (!current || Input::LastDevice() != Device::Keyboard || !IsReachable(*current))
        return;
    float alpha = 1;
    // Multiplied as in the canvas walk, so the mark fades together with its button.
    for (const GameObject* object = &current->Owner(); object; object = object->Parent())
        object->ForEachEnabled<CanvasGroup>([&](const CanvasGroup& group) { alpha *= group.Alpha; });

    const Rect area = current->Transform().ScreenRect();
    const Rect inner(glm::round(area.Min), glm::round(area.Max));
    const Rect outer = inner.Expanded(std::round(MarkWidth * Screen::Scale()));
    // Two rings around the button, leaving its own area uncovered: at a scale of 1, 3 pixels of
    // mark and then 2 of edge.
    list.FillAround(inner, outer, MarkColor.WithAlpha(alpha));
    list.FillAround(outer, outer.Expanded(std::round(MarkEdgeWidth * Screen::Scale())), MarkEdgeColor.WithAlpha(alpha));
}

} // namespace Dovi::Engine::Focus
