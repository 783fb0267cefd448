#pragma once

#include "engine/Engine.h"

namespace Dovi::UI {

/// Swells the button on its object under a pointer or the focus, and squeezes it while it is pressed.
class ButtonJuice : public Component {
public:
    explicit ButtonJuice(float hoverScale = 1.05f, float pressScale = 0.95f, float duration = 0.12f)
        : _hoverScale(hoverScale), _pressScale(pressScale), _duration(duration) {}

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void SetPointerOver(bool over);
    void Settle();
    void AnimateTo(float share);

    float _hoverScale, _pressScale, _duration;
    Vec2 _originalScale{1};
    RoutineHandle _motionHandle;
    bool _isPointerOver = false;
};

} // namespace Dovi::UI
