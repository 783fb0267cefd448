/*
 * Wires the two buttons and leaves the dialog hidden, so nothing appears until `Show`.
 */
#include "interface/panels/QuitConfirmationUI.h"

#include "interface/kit/Wiring.h"

namespace Dovi::UI {

void QuitConfirmationUI::Awake() {
    ClaimNewest();
    Wire(*this, _confirmButton, Quit);
    Wire(*this, _cancelButton, [this] { Hide(); });
    Hide();
}

} // namespace Dovi::UI
