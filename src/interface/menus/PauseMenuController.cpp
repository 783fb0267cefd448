/*
 * Connects three buttons and a cancel action to a small menu. Whether the menu is open is read
 * from its root object, so there is no second flag to keep in step. Cancel closes the quit
 * question first, then the menu, and with neither open it asks to quit.
 */
#include "interface/menus/PauseMenuController.h"

#include "framework/dialogue/DialogueManager.h"
#include "interface/kit/Wiring.h"

namespace Dovi::UI {

void PauseMenuController::Awake() {
    Wire(*this, _parts.PauseButton, [this] { Open(); });
    Wire(*this, _parts.ResumeButton, [this] { Close(); });
    Wire(*this, _parts.ExitButton, [this] { AskToQuit(); });
    // Until the action is found here, EnableCancel and Update have nothing to act on.
    if (_parts.Actions)
        _cancelAction = _parts.Actions->Find(_parts.ActionMapName, _parts.CancelActionName);
    Close();
}

void PauseMenuController::EnableCancel(bool enabled) {
    if (_cancelAction)
        _cancelAction->Enabled = enabled;
}

void PauseMenuController::Update() {
    // The dialogue check comes before TakePerformed, so this menu does not take a press made
    // during a dialogue.
    if (_cancelAction && !Dialogue::DialogueManager::AnyActive() && _cancelAction->TakePerformed())
        Cancel();
}

void PauseMenuController::Open() {
    if (Dialogue::DialogueManager::AnyActive())
        return;
    SetShown(_parts.PauseMenuRoot, true);
    Focus::Set(_parts.ResumeButton.Get());
}

void PauseMenuController::Close() {
    SetShown(_parts.PauseMenuRoot, false);
}

void PauseMenuController::AskToQuit() {
    // The menu closes before the question opens, so the two do not stand on top of each other.
    Close();
    if (_parts.QuitConfirmation)
        _parts.QuitConfirmation->Show();
}

void PauseMenuController::Cancel() {
    if (_parts.QuitConfirmation && _parts.QuitConfirmation->IsShowing())
        _parts.QuitConfirmation->Hide();
    else if (_parts.PauseMenuRoot && _parts.PauseMenuRoot->IsActiveSelf())
        Close();
    else
        AskToQuit();
}

} // namespace Dovi::UI
