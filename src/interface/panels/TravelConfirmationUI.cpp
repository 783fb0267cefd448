/*
 * Puts a yes-or-no question to the player and runs the action stored for the answer. Both buttons
 * and the escape key end in `Answer`.
 */
#include "interface/panels/TravelConfirmationUI.h"

#include "interface/kit/Wiring.h"

namespace Dovi::UI {

void TravelConfirmationUI::Awake() {
    if (!ClaimFirst())
        return;
    Wire(*this, _confirmButton, [this] { Answer(_onConfirmed); });
    Wire(*this, _cancelButton, [this] { Answer(_onCancelled); });
    Hide();
}

void TravelConfirmationUI::Update() {
    if (_panel.TakeEscape())
        Answer(_onCancelled);
}

void TravelConfirmationUI::Show(std::string_view message, Action onConfirmed, Action onCancelled) {
    SetText(_messageText, message);
    _onConfirmed = std::move(onConfirmed);
    _onCancelled = std::move(onCancelled);
    _panel.Show(_confirmButton.Get());
}

// `answer` is a copy because callers pass one of the very fields emptied here. Clearing comes
// before the call, so an action that opens a new question keeps the new actions.
void TravelConfirmationUI::Answer(Action answer) {
    _onConfirmed = _onCancelled = nullptr;
    Hide();
    if (answer)
        answer();
}

} // namespace Dovi::UI
