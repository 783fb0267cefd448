/*
 * Declares the pause card, which other code drives through Pause and Resume alone. It holds
 * references to the session, screens, HUD, touch controls and encounters, so these must outlive
 * it.
 */
#pragma once

#include "adventure/tasks/EncounterHandOff.h"
#include "adventure/touch/TouchControls.h"

namespace Dovi::Adventure {

/// Stops play over whatever is on the screen, saves, and offers the settings.
class PauseCard {
public:
    PauseCard(ChapterSession& session, Screens& screens, Hud& hud, TouchControls& touch, EncounterHandOff& encounters)
        : _session(session), _screens(screens), _hud(hud), _touch(touch), _encounters(encounters) {}

    void Pause() { Pause(Choice::Continue); }
    void Resume();

private:
    // One value for each button, used to put the focus back where it was after a redraw.
    enum class Choice { Continue, Save, TextSize, Motion, Joystick, Leave };

    void Pause(Choice focused);
    void ShowCard(bool saved, Choice focused);
    void ToggleSetting(const char* key, Choice choice);
    void CycleJoystickMode();
    void ApplySettings(Choice changed);

    ChapterSession& _session;
    Screens& _screens;
    Hud& _hud;
    TouchControls& _touch;
    EncounterHandOff& _encounters;
};

} // namespace Dovi::Adventure
