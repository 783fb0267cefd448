/*
 * Eases a camera towards its target in each LateUpdate, with a lead in the direction of travel, a
 * fixed offset and any shake added. SetTarget supplies what the rest depends on; without a target,
 * LateUpdate and SnapToTarget do nothing. The camera's area is looked up from the target's
 * position, and limits both the eased and the snapped movement.
 */
#include "framework/camera/CameraFollow.h"

#include "framework/camera/CameraBounds.h"
#include "framework/core/Accessibility.h"
#include "framework/player/PlayerController.h"

namespace Dovi::Core {

namespace {

// Compared with a squared length, so the lead starts at a speed of about 0.32.
constexpr float LeastLeadSpeedSquared = 0.1f;
constexpr float ShortestFrame = 0.0001f;
constexpr float SprintZoomOut = 0.4f, ZoomPerSecond = 1.2f;

/// The share of the way to go this frame, so that the easing is the same at any frame rate.
float Easing(float speed) {
    // At speed 5, one frame of 0.1 s covers about 39% of the way, and two of 0.05 s cover the same
    // in total.
    return 1 - std::exp(-speed * Time::Delta());
}

} // namespace

void CameraFollow::TriggerShake(float duration, float intensity) {
    if (CameraFollow* follower = Instance())
        follower->Shake(duration, intensity);
}

void CameraFollow::Awake() {
    ClaimNewest();
    _camera = Owner().GetComponent<Camera>();
    // Kept as the size without zoom; UpdateSprintZoom writes this plus its offset each time, so
    // the zoom does not accumulate.
    if (_camera)
        _baseOrthoSize = _camera->OrthographicSize;
}

void CameraFollow::SetTarget(GameObject* target) {
    _target = target;
    _targetRb = nullptr;
    // Dropped before the early return, so that the former target no longer changes the zoom, even
    // when there is no new one.
    _sprintChanges.Reset();
    if (!target)
        return;
    _targetRb = target->GetComponent<Rigidbody>();
    // Keeps the distance between the old and new targets from counting as speed.
    _lastTargetPos = target->Position();
    if (auto* player = target->GetComponent<Player::PlayerController>())
        _sprintChanges = player->OnSprintChanged.Subscribe([this](bool sprinting) { SetSprintZoom(sprinting); });
}

void CameraFollow::SnapToTarget() {
    if (!_target)
        return;
    _currentLookAhead = Vec2(0);
    _shakeTimeRemaining = 0;
    _lastTargetPos = _target->Position();
    Owner().SetPosition(KeepToArea(_lastTargetPos + _settings.Offset));
}

void CameraFollow::Shake(float duration, float intensity) {
    if (Accessibility::ReducedMotion())
        return;
    // Overlapping shakes do not add up: the longer time and the greater intensity win.
    _shakeTimeRemaining = std::max(_shakeTimeRemaining, duration);
    _shakeIntensity = std::max(_shakeIntensity, intensity);
}

void CameraFollow::LateUpdate() {
    if (!_target)
        return;
    UpdateLookAhead();
    // Comes before KeepToArea, which measures the view by the camera's current size.
    UpdateSprintZoom();
    // The shake is added before limiting, so it cannot push the goal outside the area.
    const Vec2 desired = KeepToArea(_target->Position() + _currentLookAhead + _settings.Offset + NextShakeOffset());
    Owner().SetPosition(Lerp(Owner().Position(), desired, Easing(_settings.SmoothSpeed)));
}

Vec2 CameraFollow::MeasureTargetVelocity() {
    const Vec2 moved = _target->Position() - std::exchange(_lastTargetPos, _target->Position());
    // Without a body, speed comes from the distance moved; the least frame time avoids dividing by
    // zero while time stands still.
    return _targetRb ? _targetRb->Velocity : moved / std::max(Time::Delta(), ShortestFrame);
}

void CameraFollow::UpdateLookAhead() {
    const Vec2 velocity = MeasureTargetVelocity();
    // Below the threshold the lead eases back to zero instead of following tiny movements.
    const float lead = SqrLength(velocity) > LeastLeadSpeedSquared ? _settings.LookAheadDistance : 0;
    _currentLookAhead = Lerp(_currentLookAhead, Normalized(velocity) * lead, Easing(_settings.LookAheadSmoothSpeed));
}

Vec2 CameraFollow::NextShakeOffset() {
    _shakeTimeRemaining = std::max(_shakeTimeRemaining - Time::Delta(), 0.f);
    if (_shakeTimeRemaining == 0) {
        _shakeIntensity = 0;
        return Vec2(0);
    }
    return Vec2{Random::Range(-1, 1), Random::Range(-1, 1)} * _shakeIntensity;
}

void CameraFollow::UpdateSprintZoom() {
    const float goal = _sprintZoom && !Accessibility::ReducedMotion() ? SprintZoomOut : 0;
    // The full 0.4 takes a third of a second at 1.2 per second, in either direction.
    _sprintZoomOffset = MoveTowards(_sprintZoomOffset, goal, ZoomPerSecond * Time::Delta());
    if (_camera)
        _camera->OrthographicSize = _baseOrthoSize + _sprintZoomOffset;
}

Vec2 CameraFollow::KeepToArea(Vec2 desired) {
    if (!_camera)
        return desired;
    // Goes by the target and not the camera, so the goal switches areas as soon as the target
    // crosses over.
    const CameraBounds* bounds = CameraBounds::FindContaining(_target->Position());

    // A room smaller than the view would otherwise show the map beside it.
    _camera->Mask = bounds ? std::optional(bounds->Area()) : std::nullopt;
    // OrthographicSize serves as half the view's height, and the aspect widens it to half the
    // width.
    return bounds ? bounds->Clamp(desired, _camera->OrthographicSize * Vec2(_camera->Aspect(), 1)) : desired;
}

} // namespace Dovi::Core
