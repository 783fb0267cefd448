#pragma once

#include "engine/Engine.h"

namespace Dovi::Adventure {

/// Makes a person turn to the player and strike a pose when spoken to, and glance about now and then.
class AdventureNpcReaction : public Component {
public:
    explicit AdventureNpcReaction(Sprite reactionPose = {}, Sprite emoteSprite = {})
        : ReactionPose(reactionPose), EmoteSprite(emoteSprite) {}

    Handle<SpriteRenderer> Body;
    Sprite ReactionPose, EmoteSprite;
    float Duration = 1.2f;

    /// Starts over when one is running.
    void React();

private:
    static constexpr float EmoteHeight = 0.42f, EmoteGap = 0.22f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    Routine Reacting();
    Routine LookAround();
    void Glance();
    void ShowEmote();
    void Restore();

    Handle<Animator> _animator;
    Sprite _idleSprite;
    Handle<SpriteRenderer> _emote;
    RoutineHandle _reaction, _idle;
};

} // namespace Dovi::Adventure
