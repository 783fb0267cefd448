/*
 * Feeds facing and pace to the animator, asks for dust during a walk, and makes the body breathe
 * while it stands. SetMovementState records whether the player moves, and LateUpdate reads that to
 * choose between breathing and settling back to the base scale taken in Awake.
 */
#include "framework/player/PlayerAnimation.h"

namespace Dovi::Player {

namespace {
constexpr float WalkPlayback = 1.05f, SprintPlayback = 1.4f;
constexpr float SettleRate = 10;
constexpr float SquashPerStretch = 0.6f;
constexpr float LeastScaleSquared = 0.001f;
} // namespace

Vec2 PlayerAnimation::FacingToVector(FacingDirection facing) {
    // One over the square root of two, so that diagonals have length 1 like the rest.
    constexpr float Diagonal = 0.70710678f;
    switch (facing) {
    case FacingDirection::North: return {0, 1};
    case FacingDirection::East: return {1, 0};
    case FacingDirection::West: return {-1, 0};
    case FacingDirection::SouthEast: return {Diagonal, -Diagonal};
    case FacingDirection::SouthWest: return {-Diagonal, -Diagonal};
    case FacingDirection::NorthEast: return {Diagonal, Diagonal};
    case FacingDirection::NorthWest: return {-Diagonal, Diagonal};
    default: return {0, -1};
    }
}

void PlayerAnimation::Awake() {
    _animator = Owner().GetComponent<Animator>();
    _footstepDust = Owner().GetOrAddComponent<FootstepDustEffect>();
    // An object that starts out scaled to almost nothing must not make that its resting size.
    if (SqrLength(Owner().LocalScale()) >= LeastScaleSquared)
        _baseScale = Owner().LocalScale();
}

void PlayerAnimation::SetMovementState(FacingDirection facing, bool isMoving, bool isSprinting) {
    _wasMoving = isMoving;
    const Vec2 direction = FacingToVector(facing);
    if (_animator) {
        _animator->SetFloat(MoveX, direction.x);
        _animator->SetFloat(MoveY, direction.y);
        _animator->SetBool(IsMoving, isMoving);
        _animator->Speed = !isMoving ? 1 : isSprinting ? SprintPlayback : WalkPlayback;
    }
    if (isMoving && _footstepDust)
        _footstepDust->SpawnDust(isSprinting, direction);
}

void PlayerAnimation::LateUpdate() {
    if (!_settings.EnableIdleBreathing)
        return;
    if (_wasMoving) {
        // Eases out of a breath instead of snapping: at 60 frames a second, each frame closes
        // about a sixth of the gap.
        Owner().SetLocalScale(Lerp(Owner().LocalScale(), _baseScale, SettleRate * Time::Delta()));
        return;
    }
    const float stretch = float(std::sin(Time::Now() * _settings.BreathingSpeed)) * _settings.BreathingAmount;
    // Built from the base scale every time, so nothing accumulates. A stretch of 0.05 gives 0.97
    // of the width and 1.05 of the height.
    Owner().SetLocalScale(_baseScale * Vec2(1 - stretch * SquashPerStretch, 1 + stretch));
}

} // namespace Dovi::Player
