#pragma once

#include "engine/Engine.h"
#include "framework/dialogue/DialogueData.h"

namespace Dovi::UI {

/// After an answer that moves the balance, shows for a moment how its two halves stand.
class ScoreBalanceFeedbackUI : public Component {
public:
    /// `panelRoot` is a child, so that this object goes on listening while it is hidden.
    ScoreBalanceFeedbackUI(Handle<GameObject> panelRoot, Handle<Text> messageText, float visibleSeconds = 3.2f)
        : _panelRoot(panelRoot), _messageText(messageText), _visibleSeconds(visibleSeconds) {}

private:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override { _subscribed.Reset(); }
    void Show(const Dialogue::DialogueChoice& choice);
    Routine HideLater();

    Handle<GameObject> _panelRoot;
    Handle<Text> _messageText;
    float _visibleSeconds;
    RoutineHandle _hiding;
    Subscription _subscribed;
};

} // namespace Dovi::UI
