/*
 * Turns pointer and focus events into short scale tweens, with targets that are shares of the
 * scale found in Awake. A new tween replaces the running one and starts from the current scale, so
 * an interrupted swell does not jump.
 */
#include "interface/effects/ButtonJuice.h"

namespace Dovi::UI {

void ButtonJuice::Awake() {
    _originalScale = Owner().LocalScale();
    auto& target = Owner().GetOrAddComponent<PointerTarget>();
    Listen(target.OnPointerEnter, [this](PointerEvent&) { SetPointerOver(true); });
    Listen(target.OnPointerExit, [this](PointerEvent&) { SetPointerOver(false); });
    Listen(target.OnPointerDown, [this](PointerEvent&) { AnimateTo(_pressScale); });
    Listen(target.OnPointerUp, [this](PointerEvent&) { Settle(); });
    if (auto* button = Owner().GetComponent<Button>()) {
        Listen(button->OnSelect, [this] { AnimateTo(_hoverScale); });
        Listen(button->OnDeselect, [this] { Settle(); });
    }
}

void ButtonJuice::OnEnable() {
    Owner().SetLocalScale(_originalScale);
}

void ButtonJuice::OnDisable() {
    _motionHandle.Stop();
    // An exit may go unnoticed while the component is disabled, so the hover is forgotten along
    // with the tween.
    _isPointerOver = false;
    Owner().SetLocalScale(_originalScale);
}

void ButtonJuice::SetPointerOver(bool over) {
    _isPointerOver = over;
    Settle();
}

// Losing focus under the pointer keeps the hover size; otherwise the button returns to its
// original one.
void ButtonJuice::Settle() {
    AnimateTo(_isPointerOver ? _hoverScale : 1);
}

void ButtonJuice::AnimateTo(float share) {
    if (!IsActiveAndEnabled())
        return;
    const auto step = [this, from = Owner().LocalScale(), to = _originalScale * share](float t) {
        Owner().SetLocalScale(Lerp(from, to, Ease::OutQuad(t)));
    };
    _motionHandle.Stop();
    // Unscaled time lets buttons respond while the game's clock is stopped.
    _motionHandle = StartRoutine(Tween(_duration, step, Clock::Unscaled));
}

} // namespace Dovi::UI
