#pragma once

#include "engine/Engine.h"

namespace Dovi::UI {

/// Pops its object in, then pulses and bobs it around the place and scale that it had when this was added.
class FloatingPrompt : public Component {
public:
    /// Speeds are in radians a second.
    struct Motion {
        float BobSpeed = 4.5f, BobAmount = 0.08f;
        float PulseSpeed = 3, PulseAmount = 0.06f;
        float PopDuration = 0.22f;
    };

    FloatingPrompt() = default;
    explicit FloatingPrompt(const Motion& motion) : _motion(motion) {}

    void SetBasePosition(Vec2 localPosition) { _initialLocalPos = localPosition; }

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    Motion _motion;
    Vec2 _initialLocalPos{0}, _initialScale{1};
    float _timeSinceEnabled = 0;
    bool _isPopping = false;
};

} // namespace Dovi::UI
