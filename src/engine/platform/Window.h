#pragma once

#include "engine/Application.h"
#include "engine/core/Screen.h"
#include "engine/platform/Renderer.h"

#include <cstdint>

struct SDL_Window;
union SDL_Event;

namespace Dovi::Engine {

/// The real screen, keyboard, mouse and fingers of an application.
class Window {
public:
    /// Throws std::runtime_error, with one line for the player, when there is no display.
    Window(Application& application, const std::string& title, Vec2i size);
    ~Window();

    /// One frame: input, the game, the picture. It never waits, so a browser can call it.
    void Step();

    /// Steps at the game's frame rate until the application closes, asleep between frames and while hidden.
    void Run();

    /// In screen pixels.
    void SetUnsafeInsets(Screen::Insets insets) { _unsafe = insets; }

    /// Draws from fresh uploads from now on, after the graphics context was lost.
    void RestoreGraphics();

    /// Hands an address to the desktop's browser, with no shell in between.
    static void ShowPage(const std::string& address);

private:
    void Handle(const SDL_Event& event);
    void WatchCancelledTouches();
    void HandleWindowEvent(int what);
    Vec2 MouseToScreen(int x, int y) const;

    Application& _application;
    std::shared_ptr<void> _video;
    std::shared_ptr<SDL_Window> _window;
    std::shared_ptr<SDL_Renderer> _output;
    std::unique_ptr<Renderer> _renderer;
    Screen::Insets _unsafe;
    std::uint32_t _touchCancelled = 0;
    double _lastStep = 0;
};

} // namespace Dovi::Engine
