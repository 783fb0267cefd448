#pragma once

#include "framework/core/Singleton.h"

namespace Dovi::Core {

struct FollowSettings {
    float SmoothSpeed = 8;
    Vec2 Offset{0};
    float LookAheadDistance = 0.5f;
    float LookAheadSmoothSpeed = 3;
};

/// Eases the camera on its object after a target, a little ahead of it and inside the camera area that holds it.
class CameraFollow : public Singleton<CameraFollow> {
public:
    explicit CameraFollow(FollowSettings settings = {}) : _settings(settings) {}

    /// Shakes the scene's follower, when it has one.
    static void TriggerShake(float duration, float intensity);

    /// Following the player, the view also widens while it sprints.
    void SetTarget(GameObject* target);
    void SnapToTarget();

    /// Seconds and world units. Overlapping shakes keep the longer and the stronger.
    void Shake(float duration, float intensity);
    void SetSprintZoom(bool sprinting) { _sprintZoom = sprinting; }

private:
    void Awake() override;
    void LateUpdate() override;

    Vec2 MeasureTargetVelocity();
    void UpdateLookAhead();
    Vec2 NextShakeOffset();
    void UpdateSprintZoom();
    Vec2 KeepToArea(Vec2 desired);

    FollowSettings _settings;
    Handle<Camera> _camera;
    Handle<GameObject> _target;
    Handle<Rigidbody> _targetRb;
    Subscription _sprintChanges;
    Vec2 _currentLookAhead{0}, _lastTargetPos{0};
    float _shakeTimeRemaining = 0, _shakeIntensity = 0;
    bool _sprintZoom = false;
    float _sprintZoomOffset = 0, _baseOrthoSize = 0;
};

} // namespace Dovi::Core
