/*
 * Asks the player before quitting. Showing, hiding and the showing state all live in the
 * `ModalPanel` it owns.
 */
#pragma once

#include "framework/core/Singleton.h"
#include "interface/panels/ModalPanel.h"

namespace Dovi::UI {

class QuitConfirmationUI : public Core::Singleton<QuitConfirmationUI> {
public:
    QuitConfirmationUI(Handle<CanvasGroup> canvasGroup, Handle<Button> confirmButton, Handle<Button> cancelButton)
        : _panel(*this, canvasGroup), _confirmButton(confirmButton), _cancelButton(cancelButton) {}

    bool IsShowing() const { return _panel.IsShowing(); }
    // Passes the cancel button to the panel, where the travel question passes its confirm button.
    void Show() { _panel.Show(_cancelButton.Get()); }
    void Hide() { _panel.Hide(); }

private:
    void Awake() override;

    ModalPanel _panel;
    Handle<Button> _confirmButton, _cancelButton;
};

} // namespace Dovi::UI
