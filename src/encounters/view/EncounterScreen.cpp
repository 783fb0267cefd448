/*
 * Holds the canvas and the ending that fights share. Pausing hides the canvas and remembers the
 * focused button, and resuming shows it before giving the focus back.
 */
#include "encounters/view/EncounterScreen.h"

#include "interface/kit/CampaignUI.h"
#include "interface/kit/Wiring.h"

namespace Dovi::Battle {
namespace {

constexpr int SortingOrder = 70;

} // namespace

void EncounterScreen::SetPaused(bool paused) {
    if (std::exchange(_paused, paused) == paused)
        return;
    if (paused)
        _focusBeforePause = Focus::Current();
    UI::SetShown(_canvas, !paused);
    if (!paused && _focusBeforePause)
        Focus::Set(_focusBeforePause.Get());
}

RectTransform& EncounterScreen::NewCanvas(std::string name, std::string shadeName, Color shade) {
    DestroyCanvas();
    RectTransform& canvas = UI::CampaignUI::Canvas(std::move(name), SortingOrder);
    _canvas = canvas.Owner();
    UI::CampaignUI::Panel(canvas, std::move(shadeName), Whole, shade, true);
    return canvas.AddChild("Safe area").Owner().AddComponent<SafeAreaFitter>();
}

void EncounterScreen::Complete(EncounterResult result) {
    // The flag is set before listeners are told, so a Cancel from inside one of them cannot raise
    // a second result.
    if (std::exchange(_finished, true))
        return;
    // The canvas is told to go first, so listeners hear the result after that.
    DestroyCanvas();
    Finished.Raise(result);
}

void EncounterScreen::DestroyCanvas() {
    if (_canvas)
        _canvas->Destroy();
}

} // namespace Dovi::Battle
