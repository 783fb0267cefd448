/*
 * Stands in for a phone: feeds touches and keys to the application's input, then runs frames so
 * that the game responds to them. Time passes only through `Frames`, which every wait and gesture
 * ends in, so a test advances by whole frames and not by the clock. While the application is
 * paused no frames run.
 */
#include "device/VirtualDevice.h"

namespace Dovi::Drive {
namespace {

// Apart from the fingers that `touch` numbers, so that a tap never lifts one of them.
constexpr std::int64_t TappingFinger = 1'000'000;

// Longer than a new screen's buttons, or the HUD's after a door, ignore presses.
constexpr float LongestWait = 1;

} // namespace

// Members are built in the order the header declares them, so the log is listened to before the
// application starts, and its warnings from starting up are kept.
VirtualDevice::VirtualDevice(PreferenceStore& store, const Settings& settings)
    : _listening(Log::Listen([this](Log::Level level, std::string_view message) {
          if (level != Log::Level::Info)
              _log.emplace_back(message);
      })),
      _application({.Provided = {.Store = &store,
                                 .AssetFolder = settings.AssetFolder.empty() ? DOVI_ASSET_FOLDER : settings.AssetFolder,
                                 .FontFolder = settings.FontFolder.empty() ? DOVI_FONT_FOLDER : settings.FontFolder,
                                 .ShowPage = [this](const std::string& address) { _pages.push_back(address); },
                                 .Silent = true},
                    .ScreenSize = settings.Size,
                    .Seed = settings.Seed}) {
    // The application was given only the size; the insets are set here.
    Screen::Resize(settings.Size, settings.Unsafe);
}

void VirtualDevice::Frames(int count) {
    for (; count > 0 && !_application.IsPaused(); --count) {
        _application.Frame(FrameSeconds);
        AfterFrame.Raise();
    }
}

void VirtualDevice::Wait(float seconds) {
    // Rounds to whole frames: half a second is 30, and 0.004 seconds is none.
    Frames(RoundToInt(seconds / FrameSeconds));
}

bool VirtualDevice::WaitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and again after the last. One second allows
    // 60 frames. The count also falls while paused, so a wait in the background still ends.
    for (int left = RoundToInt(seconds / FrameSeconds); !condition(); --left) {
        if (left == 0)
            return false;
        Frames();
    }
    return true;
}

void VirtualDevice::PressKey(Key key) {
    Hold(key);
    Release(key);
}

void VirtualDevice::Tap(Vec2 at) {
    Touch(TappingFinger, PointerPhase::Down, at);
    Touch(TappingFinger, PointerPhase::Up, at);
}

void VirtualDevice::Click(Vec2 at) {
    Touch(PointerInput::Mouse, PointerPhase::Down, at);
    Touch(PointerInput::Mouse, PointerPhase::Up, at);
}

void VirtualDevice::Hold(Key key) {
    if (!_application.IsPaused())
        Input::FeedKey(key, true);
    Frames();
}

void VirtualDevice::Release(Key key) {
    // Fed even while paused, unlike a press, so a key held when the game went to the background
    // does not stay down.
    Input::FeedKey(key, false);
    Frames();
}

void VirtualDevice::Touch(std::int64_t finger, PointerPhase phase, Vec2 at) {
    // Input counts y from the bottom: on a screen 720 high, 100 from the top becomes 620.
    if (!_application.IsPaused())
        Input::FeedPointer({finger, phase, {at.x, Screen::Size().y - at.y}});
    Frames();
}

bool VirtualDevice::Press(std::string_view label) {
    const auto button = AwaitButton(label);
    if (button)
        Tap(button->Area.Center());
    return button.has_value();
}

std::optional<SeenButton> VirtualDevice::AwaitButton(std::string_view label) {
    // A missing button counts as settled, so asking for one that is not there costs no wait.
    const auto isSettled = [&] {
        const auto button = FindButton(label);
        return !button || button->TakesPresses();
    };
    // Looked up afresh, since the button may have moved or gone during the frames.
    return WaitUntil(isSettled, LongestWait) ? FindButton(label) : std::nullopt;
}

void VirtualDevice::SetBackground(bool background) {
    _application.SetFocused(!background);
    _application.SetPaused(background);
}

bool VirtualDevice::Shows(std::string_view part) const {
    const auto texts = Texts();
    return std::any_of(texts.begin(), texts.end(),
                       [&](const SeenText& text) { return text.Content.find(part) != std::string::npos; });
}

std::optional<SeenButton> VirtualDevice::FindButton(std::string_view label) const {
    const auto buttons = Buttons();
    // Searched from the back, where the topmost of several buttons with one label is found.
    const auto found =
        std::find_if(buttons.rbegin(), buttons.rend(), [&](const SeenButton& b) { return b.Label == label; });
    return found == buttons.rend() ? std::nullopt : std::optional(*found);
}

const Bitmap& VirtualDevice::Picture() {
    // The offscreen target is kept between pictures and made again only when the screen's size
    // changes.
    if (!_screen || _screenSize != Screen::Size()) {
        _screenSize = Screen::Size();
        _screen.emplace(_screenSize);
    }
    return _screen->Draw(_application.Compose());
}

bool VirtualDevice::Screenshot(const std::filesystem::path& file) {
    return WritePng(Picture(), file);
}

} // namespace Dovi::Drive
