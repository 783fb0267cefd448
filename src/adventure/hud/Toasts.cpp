/*
 * Shows one short notice at a time on a plate sized to fit its text. Show stores the text and its
 * end time and forgets the last layout, Expire empties the text once that time has passed, and
 * Arrange hides the plate while it has no text or while dialogue or combat is on. Arrange is also
 * the step that places the plate, so a new notice gets its position on the next call.
 */
#include "adventure/hud/Toasts.h"

#include "adventure/hud/HintPlate.h"

namespace Dovi::Adventure {
namespace {

constexpr int TextSize = 17;

struct Place {
    float Bottom, WidthShare;
};
constexpr Place OverWorld{0.255f, 0.56f}, UnderCard{0.008f, 0.9f};

} // namespace

Toasts::Toasts(ChapterSession& session, RectTransform& layer)
    : _session(session), _plate(UI::CampaignUI::Panel(layer, "Toast", Whole, PlateColor)),
      _toast(Kit::Text(*_plate, "", Whole, TextSize, Skin::TextLight, Align::Center)),
      _listening(
          session.OnToast.Subscribe([this](const std::string& message, float seconds) { Show(message, seconds); })) {
    _toast->Style.Margin = {16, 8, 16, 8};
    _plate->Owner().SetActive(false);
}

void Toasts::Show(const std::string& message, float seconds) {
    _toast->Style.Size = float(Kit::Scaled(TextSize));
    _toast->SetText(message);
    _toastUntil = Time::UnscaledNow() + seconds;
    _arrangedForScreen.reset();
}

void Toasts::Expire() {
    if (Time::UnscaledNow() > _toastUntil)
        _toast->SetText("");
}

void Toasts::Arrange() {
    const CampaignActivity activity = _session.Activity();
    const bool hasRoom = activity != CampaignActivity::Dialogue && activity != CampaignActivity::Combat;
    _plate->Owner().SetActive(hasRoom && _toast->CharacterCount() > 0);

    const bool overScreen = activity != CampaignActivity::World;
    // After a reset the old value is empty and equals neither true nor false, so the layout runs.
    // Otherwise it runs only when play moves between world and screen.
    if (std::exchange(_arrangedForScreen, overScreen) == overScreen)
        return;
    const Place place = overScreen ? UnderCard : OverWorld;
    RectTransform& plate = *_plate;
    const float width = std::min(_toast->PreferredWidth(), plate.Parent()->Size().x * place.WidthShare);
    plate.Place({0.5f, place.Bottom}, {0.5f, 0}, Vec2(0), {width, _toast->PreferredHeight(width)});
}

} // namespace Dovi::Adventure
