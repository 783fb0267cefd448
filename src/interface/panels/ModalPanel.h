#pragma once

#include "engine/Engine.h"

namespace Dovi::UI {

/// What the panels share: they stay in their scene, fade in when wanted, and borrow the keyboard's focus meanwhile.
class ModalPanel {
public:
    ModalPanel(Component& host, Handle<CanvasGroup> canvasGroup) : _host(host), _canvasGroup(canvasGroup) {}

    /// From the start of the fade in to the start of the fade out.
    bool IsShowing() const { return _canvasGroup && _canvasGroup->BlocksRaycasts; }
    void Show(Button* focus);
    void Hide();
    /// Whether Escape was pressed while it shows; uses the press up.
    bool TakeEscape() const { return IsShowing() && Input::TakePress(Key::Escape); }

private:
    bool HoldsFocus() const;

    Component& _host;
    Handle<CanvasGroup> _canvasGroup;
    Handle<Button> _focusBefore;
};

} // namespace Dovi::UI
