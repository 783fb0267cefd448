/*
 * Owns the run of the game from setup to teardown and sets the order of work within each frame.
 * The scene, input, scheduler and drawing layers are shared objects, which the constructor clears
 * before filling in the host and the destructor clears again. Once closed, frames and changes of
 * pause or focus do nothing.
 */
#include "engine/Application.h"

#include "engine/Engine.h"
#include "engine/core/Guard.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/Scheduler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GuiLayer.h"

namespace Dovi::Engine {
namespace {

// After a stall the game goes on from where it was, instead of leaping ahead.
constexpr float LongestFrame = 0.1f;

template <class Notice>
void TellEveryone(Notice notice) {
    // An earlier notice may have destroyed a component further down the list, so each is checked
    // just before its turn.
    for (Component* component : Scenes::FindAll<Component>())
        if (component->IsAlive())
            Guard([&] { notice(*component); });
}

void ReleaseInput() {
    Input::ReleaseKeys();
    Shared<EventSystem>().CancelAll();
}

void FreeWhatEnded() {
    Shared<Scheduler>().Sweep();
    Shared<SceneGraph>().Sweep();
}

} // namespace

Application::Application(Settings settings) {
    Detail::ReleaseShared();
    Shared<Host>() = std::move(settings.Provided);
    Screen::Resize(settings.ScreenSize);
    Random::Seed(settings.Seed);
}

Application::~Application() {
    // Destroys from a copy of the roots, as the list itself may change meanwhile. The shared
    // objects are released last because the sweep still needs them.
    Shared<SceneGraph>().Destroy(std::vector(Scenes::Roots()));
    FreeWhatEnded();
    Detail::ReleaseShared();
}

void Application::Frame(float seconds) {
    if (_closed)
        return;
    SceneGraph& scene = Shared<SceneGraph>();
    // A frame of 0.5 seconds counts as 0.1, and a negative one as 0.
    Time::Advance(std::clamp(seconds, 0.f, LongestFrame));
    Input::BeginFrame();
    Guard(Scenes::FinishPendingLoad);
    scene.StartNew();

    Shared<EventSystem>().Update();
    Guard(Focus::HandleKeys);
    Shared<GuiLayer>().Clear();
    // StartNew is repeated between the steps so that components made in one step are started
    // before the next one runs.
    scene.StartNew();
    scene.Update();
    Guard(Focus::HandleLeftoverTab);
    Shared<Scheduler>().ResumeDue();
    scene.StartNew();
    Physics::Simulate([] { Shared<SceneGraph>().FixedUpdate(); });
    scene.StartNew();
    scene.LateUpdate();

    Audio().Update();
    FreeWhatEnded();
    // Checked last, so the frame in which quitting is requested still runs to its end.
    if (Shared<Host>().QuitRequested)
        Close();
}

const DrawList& Application::Compose() {
    _picture.Background = Colors::Black;
    _picture.Quads.clear();
    // Later quads go on top: world, canvases, focus mark, then the immediate GUI. The picture is
    // reused, so the next call overwrites what this one returned.
    DrawWorld(_picture);
    DrawCanvases(_picture);
    Focus::DrawMark(_picture);
    const auto& gui = Shared<GuiLayer>().Picture.Quads;
    _picture.Quads.insert(_picture.Quads.end(), gui.begin(), gui.end());
    return _picture;
}

void Application::SetPaused(bool paused) {
    if (_closed || std::exchange(_paused, paused) == paused)
        return;
    ReleaseInput();
    Audio().SetSuspended(paused);
    TellEveryone([&](Component& component) { component.OnApplicationPause(paused); });
}

void Application::SetFocused(bool focused) {
    if (_closed || std::exchange(_focused, focused) == focused)
        return;
    if (!focused)
        ReleaseInput();
    TellEveryone([&](Component& component) { component.OnApplicationFocus(focused); });
}

void Application::Close() {
    // Marked closed before the notices, so a component that closes the application again from its
    // quit handler has no effect.
    if (std::exchange(_closed, true))
        return;
    TellEveryone([](Component& component) { component.OnApplicationQuit(); });
    Audio().SetSuspended(true);
}

} // namespace Dovi::Engine
