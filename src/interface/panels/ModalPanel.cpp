/*
 * Shows and hides a panel through PopupFade, and hands the focus back to the button that had it
 * before.
 */
#include "interface/panels/ModalPanel.h"

#include "interface/panels/PopupFade.h"

namespace Dovi::UI {

void ModalPanel::Show(Button* focus) {
    if (!_canvasGroup)
        return;
    // When shown again with the focus already inside, the panel must not note its own button as
    // the one to return to.
    if (!HoldsFocus())
        _focusBefore = Focus::Current();
    PopupFade::To(_host, _canvasGroup.Get(), true);
    Focus::Set(focus);
}

void ModalPanel::Hide() {
    // Focus that has since moved outside the panel is left where it is.
    if (HoldsFocus())
        Focus::Set(std::exchange(_focusBefore, nullptr).Get());
    PopupFade::To(_host, _canvasGroup.Get(), false);
}

bool ModalPanel::HoldsFocus() const {
    return _canvasGroup && Focus::Current() && Focus::Current()->Owner().IsWithin(_canvasGroup->Owner());
}

} // namespace Dovi::UI
