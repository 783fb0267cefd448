#pragma once

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/platform/Inspection.h"
#include "engine/platform/Offscreen.h"

namespace Dovi::Drive {

/// A phone and keyboard with no window: it runs the application frame by frame, as fast as it can, and feeds it input
/// where a real device's goes. Positions here are pixels from the top left, as on a screenshot.
class VirtualDevice {
public:
    static constexpr float FrameSeconds = 1.f / 60;

    struct Settings {
        Vec2i Size{1280, 720};
        Screen::Insets Unsafe;
        std::uint32_t Seed = 1;

        /// Empty for the project's own.
        std::filesystem::path AssetFolder, FontFolder;
    };

    /// Starts an application with no scene yet.
    VirtualDevice(PreferenceStore& store, const Settings& settings);
    explicit VirtualDevice(PreferenceStore& store) : VirtualDevice(store, Settings()) {}

    Application& App() { return _application; }

    /// As on a phone, no frames run in the background.
    void Frames(int count = 1);
    void Wait(float seconds);

    /// Runs frames until the condition holds; false when it still does not after `seconds`.
    bool WaitUntil(const std::function<bool()>& condition, float seconds = 10);

    /// Down for one frame, then up for one.
    void PressKey(Key key);
    void Tap(Vec2 at);
    void Click(Vec2 at);

    // One frame each.
    void Hold(Key key);
    void Release(Key key);
    void Touch(std::int64_t finger, PointerPhase phase, Vec2 at);

    /// Taps the middle of the topmost button with that label, once it takes presses; false when there is none, or it
    /// still ignores them after a second.
    bool Press(std::string_view label);

    /// Runs frames while the topmost button with that label still ignores presses, as a new screen's do for a moment
    /// and the HUD's until a door's fade ends, and gives it then. None when there is none, or it still ignores them
    /// after a second.
    std::optional<SeenButton> AwaitButton(std::string_view label);

    void SetBackground(bool background);

    std::vector<SeenText> Texts() const { return Inspection::Texts(); }
    std::vector<SeenButton> Buttons() const { return Inspection::Buttons(); }

    /// Whether some text on the screen contains this.
    bool Shows(std::string_view part) const;
    std::optional<SeenButton> FindButton(std::string_view label) const;

    const Bitmap& Picture();

    /// Of the last picture.
    int DrawCalls() const { return _screen ? _screen->DrawCalls() : 0; }
    bool Screenshot(const std::filesystem::path& file);

    /// The warnings and errors since the last call.
    std::vector<std::string> TakeLog() { return std::exchange(_log, {}); }
    const std::vector<std::string>& OpenedPages() const { return _pages; }

    /// For a test that watches every frame.
    Event<> AfterFrame;

private:
    std::vector<std::string> _log, _pages;
    Subscription _listening;
    Application _application;
    std::optional<Offscreen> _screen;
    Vec2 _screenSize{0};
};

} // namespace Dovi::Drive
