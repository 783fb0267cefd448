#pragma once

#include "story/kit/Daylight.h"
#include "story/stage/Grid.h"
#include "story/stage/Stage.h"

namespace Dovi::Art::Story {

/// The sky and whatever is too far off to cast a shadow, painted flat from back to front. Places are in pixels.
class Backdrop {
public:
    Backdrop(const Stage& stage, const Daylight& daylight);

    Backdrop& Sun(Vec2 at, float radius);
    Backdrop& MoonAndStars(Vec2 at);
    /// A heap of cumulus on a flat base.
    Backdrop& Cloud(Vec2 foot, Vec2 size);
    /// Thin high cloud between two rows.
    Backdrop& Streaks(float top, float bottom);
    Backdrop& Volcano(Vec2 peak, float halfWidth);
    /// A wooded ridge; `nearness` from 0 to 1 brings it out of the haze.
    Backdrop& Hills(float height, float nearness);
    Backdrop& Birds(Vec2 at, int count);

    /// The finished picture: the stage in front of all this.
    Canvas Paint() const;

private:
    const Stage& _stage;
    Daylight _daylight;
    Grid<Rgb> _pixels;
    float _horizon;
    /// 1 when the light comes from the right, -1 from the left.
    float _sunSide;
};

} // namespace Dovi::Art::Story
