#pragma once

#include "engine/Engine.h"

namespace Dovi::UI {

enum class EmoteType { Exclamation, Question, Music, Heart, Thinking, Sparkle, Sweat };

/// A round bubble with a symbol that pops up over its character.
class EmoteBubble : public Component {
public:
    explicit EmoteBubble(Vec2 offset = {0, 1.15f}, float displayDuration = 1.4f)
        : _offset(offset), _displayDuration(displayDuration) {}

    /// Gives the target a bubble if it has none.
    static void ShowOn(GameObject* target, EmoteType type, float duration = 0);
    /// Starts over if it is showing. A duration of 0 or less means its usual one.
    void Show(EmoteType type, float duration = 0);

private:
    void OnDisable() override;
    void BuildView();
    Routine Animate(float duration);
    void Place(float scale, float lift);

    Vec2 _offset;
    float _displayDuration;
    Handle<GameObject> _bubbleRoot;
    Handle<WorldText> _emoteText;
    RoutineHandle _activeRoutine;
};

} // namespace Dovi::UI
