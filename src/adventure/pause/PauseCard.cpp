/*
 * Halts the chapter, lays a card of choices over it and brings play back. Pause marks the session
 * as paused, stops the encounters, suspends the open screen, then saves and shows the card with
 * the result in its heading. Resume undoes this. A changed setting is stored first and then goes
 * through ApplySettings, which leaves the pause and enters it again. The focused choice is handed
 * along, so the player stays on the button just used.
 */
#include "adventure/pause/PauseCard.h"

#include "framework/core/Accessibility.h"
#include "framework/core/SceneNames.h"
#include "interface/kit/SceneTransition.h"

namespace Dovi::Adventure {
namespace {

namespace Accessibility = Core::Accessibility;

std::string JoystickModeLabel(UI::JoystickMode mode) {
    return mode == UI::JoystickMode::Fixed      ? "tetap"
           : mode == UI::JoystickMode::Floating ? "mengambang"
                                                : "tersembunyi";
}

} // namespace

void PauseCard::Pause(Choice focused) {
    if (_session.IsPaused() || _session.InTransition)
        return;
    _session.EnterPause();
    _encounters.SetPaused(true);
    _screens.Suspend();
    ShowCard(_session.Save(), focused);
}

void PauseCard::Resume() {
    if (!_session.IsPaused())
        return;
    _screens.Restore();
    _session.LeavePause();
    _encounters.SetPaused(false);
}

void PauseCard::ShowCard(bool saved, Choice focused) {
    RectTransform& card =
        _screens.Card(CampaignActivity::Pause, saved ? "JEDA / PROGRES DISIMPAN" : "JEDA / PROGRES BELUM TERSIMPAN",
                      "Ambil waktu sejenak");
    Kit::Text(card, "Tidak ada batas waktu. Kamu bisa melanjutkan dari langkah ini.", {0.04f, 0.62f, 0.95f, 0.74f}, 24);

    const auto add = [&](Choice choice, const std::string& label, Anchors anchors, Action click) {
        Button& button = _screens.Button(card, label, anchors, std::move(click));
        if (choice == focused)
            Focus::Set(&button);
    };
    add(Choice::Continue, "Lanjutkan", {0.05f, 0.46f, 0.45f, 0.57f}, [this] { Resume(); });
    // The card is drawn again only when this save ends differently from the one in the heading,
    // which would otherwise be out of date.
    add(Choice::Save, "Simpan checkpoint", {0.52f, 0.46f, 0.95f, 0.57f}, [this, saved] {
        if (_session.Save(true) != saved)
            ShowCard(!saved, Choice::Save);
    });
    add(Choice::TextSize, std::string("Ukuran teks: ") + (Accessibility::LargeText() ? "besar" : "normal"),
        {0.05f, 0.29f, 0.45f, 0.4f}, [this] { ToggleSetting(Accessibility::LargeTextKey, Choice::TextSize); });
    add(Choice::Motion, std::string("Gerakan: ") + (Accessibility::ReducedMotion() ? "dikurangi" : "normal"),
        {0.52f, 0.29f, 0.95f, 0.4f}, [this] { ToggleSetting(Accessibility::ReducedMotionKey, Choice::Motion); });
    add(Choice::Joystick, "Joystick: " + JoystickModeLabel(_touch.Mode()), {0.05f, 0.12f, 0.45f, 0.23f},
        [this] { CycleJoystickMode(); });
    // The main menu loads only after a successful save. If it fails, the card comes back with the
    // focus still here.
    add(Choice::Leave, "Simpan & menu utama", {0.52f, 0.12f, 0.95f, 0.23f}, [this] {
        if (_session.Save(true))
            UI::SceneTransition::Load(Core::SceneNames::MainMenu);
        else
            ShowCard(false, Choice::Leave);
    });
}

void PauseCard::ToggleSetting(const char* key, Choice choice) {
    Preferences().SetInt(key, Preferences().GetInt(key) == 1 ? 0 : 1);
    try {
        Preferences().Save();
    } catch (const StoreError& error) {
        // The setting holds for this run, and the card that comes back says that nothing could be saved.
        Log::Warning(std::string("[Dovi] Pengaturan belum tersimpan: ") + error.what());
    }
    ApplySettings(choice);
}

void PauseCard::CycleJoystickMode() {
    constexpr int ModeCount = 3;
    // The mode after the last wraps to the first: (2 + 1) % 3 is 0. ModeCount must match the
    // number of modes.
    UI::VirtualJoystick::SaveMode(UI::JoystickMode((int(_touch.Mode()) + 1) % ModeCount));
    ApplySettings(Choice::Joystick);
}

// Resume has to come first, because Pause returns at once while the session is paused.
void PauseCard::ApplySettings(Choice changed) {
    Resume();
    _hud.BuildHud();
    _screens.Redraw();
    Pause(changed);
}

} // namespace Dovi::Adventure
