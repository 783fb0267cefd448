#include "engine/platform/Window.h"

#include "base/Log.h"
#include "engine/core/Shared.h"
#include "engine/input/Input.h"

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten/html5.h>
#endif

#include <utility>

namespace Dovi::Engine {
namespace {

constexpr Vec2i SmallestWindow{480, 270};

#ifdef __EMSCRIPTEN__
// Where SDL draws in a page, and listens for touches.
constexpr const char* CanvasSelector = "#canvas";
#endif

double RealSeconds() {
    return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency());
}

[[noreturn]] void FailToOpen(std::string_view reason) {
    throw std::runtime_error("Cannot open a window (" + std::string(reason) +
                             "). Start the game from a desktop, or use dovi-drive, which needs none.");
}

// With no display SDL quietly picks a driver that shows nothing; that is only wanted when asked for.
bool IsBlindByAccident() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

PointerInput PointerOf(const SDL_TouchFingerEvent& finger, PointerPhase phase) {
    return {finger.fingerId & INT64_MAX, phase, Vec2(finger.x, 1 - finger.y) * Screen::Size()};
}

void FeedFinger(const SDL_TouchFingerEvent& finger, PointerPhase phase) {
    // Fingers on a laptop's touchpad are not on the screen.
    if (SDL_GetTouchDeviceType(finger.touchId) == SDL_TOUCH_DEVICE_DIRECT)
        Input::FeedPointer(PointerOf(finger, phase));
}

#ifdef __EMSCRIPTEN__
EM_BOOL QueueCancelledTouches(int, const EmscriptenTouchEvent* touches, void* eventType) {
    double width = 1, height = 1;
    emscripten_get_element_css_size(CanvasSelector, &width, &height);
    for (int i = 0; i < touches->numTouches; ++i) {
        const EmscriptenTouchPoint& touch = touches->touches[i];
        if (!touch.isChanged)
            continue;
        SDL_Event event{};
        event.tfinger.type = *static_cast<const std::uint32_t*>(eventType);
        event.tfinger.fingerId = touch.identifier;
        event.tfinger.x = float(double(touch.targetX) / std::max(width, 1.0));
        event.tfinger.y = float(double(touch.targetY) / std::max(height, 1.0));
        SDL_PushEvent(&event);
    }
    return false;
}
#endif

} // namespace

Window::Window(Application& application, const std::string& title, Vec2i size) : _application(application) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
#ifndef __EMSCRIPTEN__
    // Wayland cannot be there without this folder, and would add a complaint of its own when asked.
    if (!SDL_getenv("XDG_RUNTIME_DIR"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
#endif
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        FailToOpen(SDL_GetError());
    _video.reset(this, [](void*) { SDL_Quit(); });
    if (IsBlindByAccident())
        FailToOpen("no display was found");

    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window)
        FailToOpen(SDL_GetError());
    _window.reset(window, SDL_DestroyWindow);
    SDL_SetWindowMinimumSize(window, std::min(size.x, SmallestWindow.x), std::min(size.y, SmallestWindow.y));
    SDL_StopTextInput();
    RestoreGraphics();
    _lastStep = RealSeconds();
}

Window::~Window() {
#ifdef __EMSCRIPTEN__
    emscripten_set_touchcancel_callback(CanvasSelector, nullptr, false, nullptr);
#endif
}

void Window::WatchCancelledTouches() {
#ifdef __EMSCRIPTEN__
    // SDL reports a touch that the page cancelled as one that was lifted, which would press what is under it. So the
    // cancel comes here in place of SDL's handler, and joins SDL's queue behind the touches that came before it.
    if (!_touchCancelled)
        _touchCancelled = SDL_RegisterEvents(1);
    emscripten_set_touchcancel_callback(CanvasSelector, nullptr, false, nullptr);
    emscripten_set_touchcancel_callback(CanvasSelector, &_touchCancelled, false, QueueCancelledTouches);
#endif
}

void Window::RestoreGraphics() {
    _renderer.reset();
    _output.reset();
    SDL_Renderer* output = SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_PRESENTVSYNC);
    if (!output)
        output = SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_SOFTWARE);
    if (!output)
        FailToOpen(SDL_GetError());
    _output.reset(output, SDL_DestroyRenderer);
    _renderer = std::make_unique<Renderer>(*output);
    // A renderer may open the window again, and SDL's handlers with it.
    WatchCancelledTouches();
}

void Window::Step() {
    for (SDL_Event event; SDL_PollEvent(&event);)
        Handle(event);
    Vec2i size(0);
    SDL_GetRendererOutputSize(_output.get(), &size.x, &size.y);
    Screen::Resize(size, _unsafe);

    const double now = RealSeconds();
    const auto elapsed = float(now - std::exchange(_lastStep, now));
    if (_application.IsPaused() || _application.IsClosed())
        return;
    _application.Frame(elapsed);
    _renderer->Draw(_application.Compose());
    SDL_RenderPresent(_output.get());
}

void Window::Run() {
    // A little under the period: where the display sets the pace, sleeping must not make a frame miss its turn.
    constexpr double Headroom = 0.001;
    while (!_application.IsClosed()) {
        Step();
        const double spare = _lastStep + 1.0 / Shared<Host>().TargetFrameRate - Headroom - RealSeconds();
        if (_application.IsPaused() && !_application.IsClosed())
            SDL_WaitEvent(nullptr);
        else if (spare > 0)
            SDL_Delay(Uint32(std::lround(spare * 1000)));
    }
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: _application.Close(); break;
    case SDL_APP_WILLENTERBACKGROUND: _application.SetPaused(true); break;
    case SDL_APP_DIDENTERFOREGROUND: _application.SetPaused(false); break;
    case SDL_WINDOWEVENT: HandleWindowEvent(event.window.event); break;
    case SDL_RENDER_DEVICE_RESET: _renderer->Reset(); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (!event.key.repeat)
            Input::FeedKey(Key(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
        break;
    case SDL_MOUSEMOTION:
        Input::FeedPointer({PointerInput::Mouse, PointerPhase::Move, MouseToScreen(event.motion.x, event.motion.y)});
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            Input::FeedPointer({PointerInput::Mouse,
                                event.button.state == SDL_PRESSED ? PointerPhase::Down : PointerPhase::Up,
                                MouseToScreen(event.button.x, event.button.y)});
        break;
    case SDL_FINGERDOWN: FeedFinger(event.tfinger, PointerPhase::Down); break;
    case SDL_FINGERMOTION: FeedFinger(event.tfinger, PointerPhase::Move); break;
    case SDL_FINGERUP: FeedFinger(event.tfinger, PointerPhase::Up); break;
    default:
        // SDL still counts the finger as down, and lifts it if the page gives a later touch the same number; by then
        // the game has let go of it, and a lift of a finger that is not down presses nothing.
        if (_touchCancelled && event.type == _touchCancelled)
            Input::FeedPointer(PointerOf(event.tfinger, PointerPhase::Cancel));
        break;
    }
}

void Window::HandleWindowEvent(int what) {
    switch (what) {
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED: _application.SetPaused(true); break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: _application.SetPaused(false); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: _application.SetFocused(false); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: _application.SetFocused(true); break;
    default: break;
    }
}

Vec2 Window::MouseToScreen(int x, int y) const {
    Vec2i points(1);
    SDL_GetWindowSize(_window.get(), &points.x, &points.y);
    return Vec2(x, points.y - y) / Vec2(glm::max(points, 1)) * Screen::Size();
}

void Window::ShowPage(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0)
        Log::Warning("Cannot open " + address + ": " + SDL_GetError());
}

} // namespace Dovi::Engine
