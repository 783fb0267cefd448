/*
 * Keeps a resting place and scale and derives both afresh each frame from the time since enabling:
 * first the pop, then a pulse, with the bob throughout.
 */
#include "interface/effects/FloatingPrompt.h"

#include "interface/effects/PopIn.h"
#include "interface/kit/CampaignUI.h"

namespace Dovi::UI {

void FloatingPrompt::Awake() {
    _initialLocalPos = Owner().LocalPosition();
    // An object found at almost no scale counts as full size, or the prompt would stay invisible.
    _initialScale = SqrLength(Owner().LocalScale()) < 0.001f ? Vec2(1) : Owner().LocalScale();
}

void FloatingPrompt::OnEnable() {
    _timeSinceEnabled = 0;
    _isPopping = !CampaignUI::ReducedMotion();
    // Starting from zero keeps the prompt from flashing at full size before the first Update.
    Owner().SetLocalScale(_isPopping ? Vec2(0) : _initialScale);
}

void FloatingPrompt::Update() {
    float scale = 1, bob = 0;
    if (!CampaignUI::ReducedMotion()) {
        const float t = _timeSinceEnabled += Time::Delta();
        // Once over, the pop stays over until the next OnEnable.
        _isPopping = _isPopping && t < _motion.PopDuration;
        scale = _isPopping ? PopIn(t / _motion.PopDuration, 0.28f)
                           : 1 + _motion.PulseAmount * std::sin(t * _motion.PulseSpeed);
        bob = _motion.BobAmount * std::sin(t * _motion.BobSpeed);
    }
    Owner().SetLocalScale(_initialScale * scale);
    Owner().SetLocalPosition(_initialLocalPos + Vec2(0, bob));
}

} // namespace Dovi::UI
