/*
 * Makes an object pressable and shades it by its state. Handlers added in Awake count the pointers
 * over it and pressing it, and pass clicks to Click, which the keyboard focus uses too. Each
 * LateUpdate turns those counts, the focus and the usability into a goal colour and moves the
 * target graphic towards it.
 */
#include "engine/ui/Button.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Focus.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Dovi::Engine {

bool Button::IsUsable() const {
    bool usable = IsActiveAndEnabled() && Interactable;
    // Groups on the object and on its ancestors all have a say; the climb ends at the first level
    // that refuses.
    for (const GameObject* object = &Owner(); usable && object; object = object->Parent())
        object->ForEachEnabled<CanvasGroup>([&](const CanvasGroup& group) { usable &= group.Interactable; });
    return usable;
}

bool Button::IgnoresPresses() const {
    return std::any_of(_ignoredWhile.begin(), _ignoredWhile.end(), [](const auto& state) { return state(); });
}

void Button::Click() {
    if (TakesPresses())
        OnClick.Raise();
}

void Button::Awake() {
    if (!TargetGraphic)
        TargetGraphic = Owner().GetComponent<Graphic>();
    if (TargetGraphic)
        TargetGraphic->RaycastTarget = true;

    OnPointerEnter.Add([this](PointerEvent&) { ++_pointersOver; });
    // OnDisable zeroes the counts while a finger may still be on the button, so a late exit or up
    // must not take them below zero.
    OnPointerExit.Add([this](PointerEvent&) { _pointersOver = std::max(0, _pointersOver - 1); });
    OnPointerDown.Add([this](PointerEvent&) { ++_pointersDown; });
    OnPointerUp.Add([this](PointerEvent&) { _pointersDown = std::max(0, _pointersDown - 1); });
    OnPointerClick.Add([this](PointerEvent&) { Click(); });
}

void Button::OnEnable() {
    Registry<Button>::Add(*this);
}

void Button::OnDisable() {
    Registry<Button>::Remove(*this);
    _pointersOver = _pointersDown = 0;
    // Makes the button reappear in its colour at once instead of fading from an old one.
    _shaded = false;
    _labelsUsable.reset();
}

void Button::LateUpdate() {
    if (!TargetGraphic && Shades.DisabledLabelAlpha >= 1)
        return;
    const bool usable = IsUsable();
    if (Shades.DisabledLabelAlpha < 1)
        ShadeLabels(usable);
    if (!TargetGraphic)
        return;
    // A button appears in its state, and a press shows in the same frame; only the rest fades.
    const bool atOnce = !std::exchange(_shaded, true) || _pointersDown > 0 || Shades.FadeDuration <= 0;
    // A channel moves by at most this much, so a change of 1 takes the whole duration: a frame of
    // 0.016 s out of 0.08 s moves 0.2. A duration of 0 never reaches the division.
    const float step = atOnce ? 1 : Time::UnscaledDelta() / Shades.FadeDuration;
    const Color goal = Shade(usable);
    Color& tint = TargetGraphic->StateTint;
    for (float Color::*channel : {&Color::R, &Color::G, &Color::B, &Color::A})
        tint.*channel = MoveTowards(tint.*channel, goal.*channel, step);
}

// Only when the state changes, as walking past a row of buttons must cost nothing.
void Button::ShadeLabels(bool usable) {
    // An empty value, as after OnDisable, equals neither state, so the labels are set on the next
    // call.
    if (std::exchange(_labelsUsable, usable) == usable)
        return;
    const float alpha = usable ? 1 : Shades.DisabledLabelAlpha;
    const auto shade = [&](const auto& self, const GameObject& object) -> void {
        // A label that is itself the target is left out, as LateUpdate already drives its
        // StateTint.
        if (Text* text = object.GetComponent<Text>(); text && text != TargetGraphic.Get())
            text->StateTint.A = alpha;
        for (const GameObject* child : object.Children())
            self(self, *child);
    };
    shade(shade, Owner());
}

Color Button::Shade(bool usable) const {
    if (!usable)
        return Shades.Disabled;
    // A press that slid off the button no longer looks pressed, just as lifting it there makes no
    // click.
    if (_pointersOver > 0)
        return _pointersDown > 0 ? Shades.Pressed : Shades.Highlighted;
    return Focus::Current() == this && Input::LastDevice() == Device::Keyboard ? Shades.Selected : Shades.Normal;
}

} // namespace Dovi::Engine
