#pragma once

#include "framework/core/AudioManager.h"
#include "interface/dialogue/DialogueUI.h"
#include "interface/fades/SceneFadeController.h"
#include "interface/panels/AtmUI.h"
#include "interface/panels/QuitConfirmationUI.h"
#include "interface/panels/TravelConfirmationUI.h"

/// Ready-made pieces that any scene can include. Each is a root object of its own.
namespace Dovi::Authored {

/// The canvases' orders, around the chapter's own screen at 50: its pause card lies over the dialogue box.
namespace Layer {
inline constexpr int Scenery = 0, DialogueBox = 40, Panels = 60, FadeCard = 90;
}

inline constexpr char ClickSfx[] = "Audio/Click";

/// The audio manager with the game's effects. Add it before the dialogue box, which clicks through it.
Core::AudioManager& AddAudio();

UI::DialogueUI& AddDialogueBox(const UI::DialogueHud& hud = {});
UI::SceneFadeController& AddFadeCard();
UI::AtmUI& AddAtmPanel();
UI::TravelConfirmationUI& AddTravelConfirmation();
UI::QuitConfirmationUI& AddQuitConfirmation();

} // namespace Dovi::Authored
