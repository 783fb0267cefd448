#pragma once

#include "framework/player/FacingDirection.h"
#include "framework/player/FootstepDustEffect.h"

namespace Dovi::Player {

struct BreathingSettings {
    bool EnableIdleBreathing = true;

    /// Radians a second.
    float BreathingSpeed = 2.4f;
    float BreathingAmount = 0.02f;
};

/// Feeds the animator of its object, raises dust, and lets a standing player breathe.
class PlayerAnimation : public Component {
public:
    static constexpr char MoveX[] = "MoveX", MoveY[] = "MoveY", IsMoving[] = "IsMoving";

    explicit PlayerAnimation(BreathingSettings settings = {}) : _settings(settings) {}

    static Vec2 FacingToVector(FacingDirection facing);

    void SetMovementState(FacingDirection facing, bool isMoving, bool isSprinting);

private:
    void Awake() override;
    void LateUpdate() override;

    BreathingSettings _settings;
    Handle<Animator> _animator;
    Handle<FootstepDustEffect> _footstepDust;
    Vec2 _baseScale{1};
    bool _wasMoving = false;
};

} // namespace Dovi::Player
