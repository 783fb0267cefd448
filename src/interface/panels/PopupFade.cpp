#include "interface/panels/PopupFade.h"

#include "interface/kit/CampaignUI.h"

namespace Dovi::UI::PopupFade {
namespace {

/// A group's current fade. It is kept on the group's object, so that no record outlives its panel.
struct Running : Component {
    RoutineHandle Fade;
};

} // namespace

void To(Component& host, CanvasGroup* group, bool visible, float duration) {
    if (!group)
        return;
    RoutineHandle& fade = group->Owner().GetOrAddComponent<Running>().Fade;
    fade.Stop();
    group->Interactable = group->BlocksRaycasts = visible;

    const float from = group->Alpha, to = visible ? 1 : 0;
    if (duration <= 0 || CampaignUI::ReducedMotion() || !host.Owner().IsActive()) {
        group->Alpha = to;
        return;
    }
    const auto step = [faded = Handle<CanvasGroup>(group), from, to](float t) {
        if (faded)
            faded->Alpha = t < 1 ? Lerp(from, to, SmoothStep(t)) : to;
    };
    fade = host.StartRoutine(Tween(duration, step, Clock::Unscaled));
}

} // namespace Dovi::UI::PopupFade
