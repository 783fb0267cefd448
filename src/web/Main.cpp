#include "base/Log.h"
#include "engine/core/Shared.h"
#include "engine/input/Input.h"
#include "engine/platform/Window.h"
#include "engine/scene/Scenes.h"
#include "framework/core/SceneNames.h"
#include "interface/kit/SceneTransition.h"
#include "interface/menus/MainMenuController.h"
#include "look/Look.h"
#include "scenes/GameScenes.h"
#include "web/BrowserPreferenceStore.h"
#include "web/Page.h"

#include <emscripten.h>
#include <emscripten/bind.h>

#include <random>

namespace Dovi::Web {
namespace {

/// The game in a page, which calls it instead of being called.
class BrowserGame {
public:
    BrowserGame()
        : _application({.Provided = {.Store = &_store,
                                     .AssetFolder = "/assets",
                                     .FontFolder = "/fonts",
                                     .ShowPage = Page::OpenTab},
                        .Seed = std::random_device()()}),
          _window(_application, "Dovi", Engine::Screen::Reference) {
        MeasureScreen();
        BuildSettings settings;
        settings.Demo &= !Page::HasFlag("full");
        InstallGame(settings);
    }

    void Step() {
        if (_application.IsPaused() || !IsFrameDue())
            return;
        if (std::exchange(_backPressed, false)) {
            Engine::Input::FeedKey(Engine::Key::Escape, true);
            Engine::Input::FeedKey(Engine::Key::Escape, false);
        }
        _window.Step();
        if (!_application.IsClosed())
            return TellWhetherBackIsWanted();
        emscripten_cancel_main_loop();
        Page::ShowClosed();
    }

    /// The system's back gesture, which is Escape. It waits for a frame that runs.
    void GoBack() { _backPressed = true; }

    /// Acts at once, not in the next frame: a page that is being hidden or closed gets no more of them.
    void SetInForeground(bool inForeground) { _application.SetPaused(!inForeground); }

    void MeasureScreen() { _window.SetUnsafeInsets(Page::UnsafeInsets()); }
    void RestoreGraphics() { _window.RestoreGraphics(); }

private:
    /// Everywhere but at the main menu with nothing open, Escape has something to do; there back leaves the game, as in
    /// any app.
    void TellWhetherBackIsWanted() {
        const bool atMenu = Engine::Scenes::ActiveName() == Core::SceneNames::MainMenu;
        const auto* menu = atMenu ? Engine::Scenes::Find<UI::MainMenuController>() : nullptr;
        const bool wanted = !menu || menu->HasPanelOpen() || UI::SceneTransition::IsRunning();
        if (wanted != _backWanted)
            Page::WantBack(_backWanted = wanted);
    }

    /// Spares the battery every other frame of a 120 Hz screen, but none of a 90 Hz one, which would stutter.
    bool IsFrameDue() {
        constexpr double ShortestShareOfAFrame = 0.6;
        const double now = emscripten_get_now() / 1000;
        if ((now - _lastFrame) * Engine::Shared<Engine::Host>().TargetFrameRate < ShortestShareOfAFrame)
            return false;
        _lastFrame = now;
        return true;
    }

    BrowserPreferenceStore _store;
    Engine::Application _application;
    Engine::Window _window;
    double _lastFrame = 0;
    bool _backPressed = false, _backWanted = false;
};

std::optional<BrowserGame> game;

void Step() {
    game->Step();
}

bool Start() {
    // First, because the renderer sets the loop's pace as it opens.
    emscripten_set_main_loop(Step, 0, false);
    try {
        game.emplace();
        return true;
    } catch (const std::exception& error) {
        Log::Error(error.what());
        emscripten_cancel_main_loop();
        return false;
    }
}

EMSCRIPTEN_BINDINGS(Game) {
    using emscripten::function;
    function("start", Start);
    function(
        "setInForeground", +[](bool inForeground) { game->SetInForeground(inForeground); });
    function(
        "measureScreen", +[] { game->MeasureScreen(); });
    function(
        "restoreGraphics", +[] { game->RestoreGraphics(); });
    function(
        "goBack", +[] { game->GoBack(); });
    function(
        "look", +[] { return Drive::Look().dump(); });
}

} // namespace
} // namespace Dovi::Web
