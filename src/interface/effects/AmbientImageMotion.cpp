/*
 * Works out position and scale afresh each frame from the values kept in Awake, so nothing
 * accumulates, and reduced motion returns the picture to them.
 */
#include "interface/effects/AmbientImageMotion.h"

#include "interface/kit/CampaignUI.h"

namespace Dovi::UI {

void AmbientImageMotion::Awake() {
    _basePosition = Transform().Position;
    _baseScale = Owner().LocalScale();
}

void AmbientImageMotion::Update() {
    Vec2 pan{0};
    float zoom = 0;
    if (!CampaignUI::ReducedMotion()) {
        const double turn = 2 * Pi * Time::Now();
        // With an amplitude of 14 the picture moves 14 to either side but 7 up and down, at 0.7 of
        // the pace.
        pan = Vec2(std::sin(turn * _motion.PanSpeed), 0.5 * std::cos(0.7 * turn * _motion.PanSpeed));
        zoom = float(std::sin(turn * _motion.ZoomSpeed));
    }
    Transform().Position = _basePosition + pan * _motion.PanAmplitude;
    Owner().SetLocalScale(_baseScale * (1 + zoom * _motion.ZoomAmplitude));
}

} // namespace Dovi::UI
