#pragma once

#include "engine/Engine.h"

namespace Dovi::Battle {

/// A labelled bar. What a blow took stays lit for a moment, then drains away.
class HealthBar : public Widget {
public:
    static constexpr Color Resolve = Color::Hex(0x7ed957);

    static HealthBar& Add(RectTransform& parent, Anchors anchors, std::string_view label, Color color, int health,
                          int maximum);

    void Show(int health);

private:
    void Update() override;

    Handle<Slider> _fill, _lost;
    float _maximum = 1;
    float _drainDelay = 0;
};

} // namespace Dovi::Battle
