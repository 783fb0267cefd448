#pragma once

#include "framework/core/Singleton.h"
#include "interface/panels/ModalPanel.h"

namespace Dovi::UI {

/// A yes-or-no question. Each `Show` leads to one of its two actions at most.
class TravelConfirmationUI : public Core::Singleton<TravelConfirmationUI> {
public:
    using Action = std::function<void()>;

    TravelConfirmationUI(Handle<CanvasGroup> canvasGroup, Handle<Text> messageText, Handle<Button> confirmButton,
                         Handle<Button> cancelButton)
        : _panel(*this, canvasGroup), _messageText(messageText), _confirmButton(confirmButton),
          _cancelButton(cancelButton) {}

    bool IsShowing() const { return _panel.IsShowing(); }

    /// Replaces a question that is still open.
    void Show(std::string_view message, Action onConfirmed, Action onCancelled = {});
    void Hide() { _panel.Hide(); }

private:
    void Awake() override;
    void Update() override;
    void Answer(Action answer);

    ModalPanel _panel;
    Handle<Text> _messageText;
    Handle<Button> _confirmButton, _cancelButton;
    Action _onConfirmed, _onCancelled;
};

} // namespace Dovi::UI
