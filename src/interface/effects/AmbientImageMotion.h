#pragma once

#include "engine/Engine.h"

namespace Dovi::UI {

/// Lets a background picture drift and breathe around where it was placed.
class AmbientImageMotion : public Widget {
public:
    /// Speeds are in cycles a second.
    struct Motion {
        float PanAmplitude = 14, PanSpeed = 0.12f;
        float ZoomAmplitude = 0.02f, ZoomSpeed = 0.08f;
    };

    AmbientImageMotion() = default;
    explicit AmbientImageMotion(const Motion& motion) : _motion(motion) {}

private:
    void Awake() override;
    void Update() override;

    Motion _motion;
    Vec2 _basePosition{0}, _baseScale{1};
};

} // namespace Dovi::UI
