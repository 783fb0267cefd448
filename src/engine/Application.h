#pragma once

#include "engine/core/Host.h"
#include "engine/graphics/DrawList.h"

#include <cstdint>

namespace Dovi::Engine {

/// The running game; one exists at a time, and everything of the engine ends with it. Time and input come from outside,
/// so the same calls give the same game, in a window or without one.
class Application {
public:
    struct Settings {
        Host Provided;
        Vec2i ScreenSize{1280, 720};
        std::uint32_t Seed = 1;
    };

    explicit Application(Settings settings);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    void Frame(float seconds);

    /// The picture of the game as it stands.
    const DrawList& Compose();

    /// The application lost or regained the screen, or the keyboard.
    void SetPaused(bool paused);
    void SetFocused(bool focused);

    /// Gives the game its notice; no frame runs afterwards.
    void Close();
    bool IsClosed() const { return _closed; }
    bool IsPaused() const { return _paused; }

private:
    DrawList _picture;
    bool _paused = false, _focused = true, _closed = false;
};

} // namespace Dovi::Engine
