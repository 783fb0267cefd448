/*
 * Covers a scene change with a black overlay that fades in, loads the target and fades out again.
 * Load starts one Runner or redirects the one already active, and the shared handle to it is the
 * state that IsRunning reads and LoadWhenFree waits on.
 */
#include "interface/kit/SceneTransition.h"

#include "base/Log.h"
#include "engine/core/Guard.h"
#include "framework/core/Accessibility.h"

namespace Dovi::UI::SceneTransition {
namespace {

constexpr int AboveEverything = 40000;

class Runner : public Component {
public:
    void Begin(std::string target, float duration) {
        _target = std::move(target);
        _duration = duration;
        _group = Owner().AddComponent<CanvasGroup>();
        _group->Transform().AddChild("Black").Owner().AddComponent<Image>(Sprite(), Colors::Black).RaycastTarget = true;
        StartRoutine(Run());
    }

    void Retarget(std::string target) { _target = std::move(target); }

private:
    Routine Run() {
        co_await Fade(0, 1);
        // The caller of Load may be part of the scene that goes, so the load never happens inside its call.
        co_await NextFrame();
        // The target is read only after the screen is black, so a Retarget during the first fade
        // still decides where it leads.
        const std::string target = _target;
        if (Scenes::Exists(target)) {
            Guard([&] { Scenes::Load(target); });
            co_await NextFrame();
            co_await Fade(1, 0);
        }
        Finish();
    }

    Routine Fade(float from, float to) {
        // Unscaled time lets the fade proceed while game time is stopped. A duration of 0 skips
        // the tween and sets the final alpha at once.
        if (_duration > 0)
            co_await Tween(
                _duration, [&](float t) { _group->Alpha = Lerp(from, to, SmoothStep(t)); }, Clock::Unscaled);
        _group->Alpha = to;
    }

    void Finish() { Owner().Destroy(); }

    Handle<CanvasGroup> _group;
    std::string _target;
    float _duration = 0;
};

Handle<Runner>& ActiveRunner() {
    return Shared<Handle<Runner>>();
}

} // namespace

void Load(const std::string& sceneName) {
    if (!Scenes::Exists(sceneName))
        return Log::Error("[Dovi] SceneTransition: scene tidak tersedia di Build Settings: '" + sceneName + "'");
    if (IsRunning())
        return ActiveRunner()->Retarget(sceneName);

    GameObject& overlay = Canvas::Create("SceneTransition (runtime)", AboveEverything).Owner();
    // The overlay has to survive the load, since its own routine must still fade out and destroy
    // it.
    overlay.KeepAcrossScenes();
    ActiveRunner() = overlay.AddComponent<Runner>();
    ActiveRunner()->Begin(sceneName, Core::Accessibility::ReducedMotion() ? 0 : FadeDuration);
}

// The name is taken by value because the routine can outlive the caller's string.
Routine LoadWhenFree(std::string sceneName) {
    while (IsRunning())
        co_await NextFrame();
    Load(sceneName);
}

bool IsRunning() {
    return bool(ActiveRunner());
}

} // namespace Dovi::UI::SceneTransition
