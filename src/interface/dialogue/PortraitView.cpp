/*
 * Compares each portrait with the one before to choose between a slide and a bounce, both run as
 * routines on the host. An empty portrait disables the image and is remembered too, so whoever
 * follows it slides in.
 */
#include "interface/dialogue/PortraitView.h"

namespace Dovi::UI {

void PortraitView::Show(Sprite portrait) {
    if (!_portraitImage)
        return;
    // Taken once, before the first slide moves the image. Read again in the middle of a slide, it
    // would shift the resting place for good.
    if (!_restPosition)
        _restPosition = _portraitImage->Transform().Position;
    _portraitImage->Picture = portrait;
    _portraitImage->SetEnabled(bool(portrait));

    const bool speaksAgain = portrait == std::exchange(_lastPortraitSprite, portrait);
    if (portrait)
        speaksAgain ? Bounce() : Enter();
}

void PortraitView::Enter() {
    const Handle<CanvasGroup> group = _portraitImage->Owner().GetOrAddComponent<CanvasGroup>();
    group->Interactable = false;
    const auto step = [this, group](float t) {
        group->Alpha = Ease::OutCubic(t);
        // The offset shrinks as the opacity grows: at 120 wide and an opacity of 0.75, the image
        // is still 30 away.
        group->Transform().Position = *_restPosition + Vec2(_portraitEnterOffsetX * (1 - group->Alpha), 0);
    };
    _entering.Stop();
    _entering = _host.StartRoutine(Tween(_portraitEnterDuration, step));
}

void PortraitView::Bounce() {
    constexpr float Duration = 0.12f, Swell = 0.04f;
    const auto step = [this](float t) {
        _portraitImage->Owner().SetLocalScale(t < 1 ? 1 + Swell * std::sin(Pi * t) : 1);
    };
    _bouncing.Stop();
    _bouncing = _host.StartRoutine(Tween(Duration, step));
}

} // namespace Dovi::UI
