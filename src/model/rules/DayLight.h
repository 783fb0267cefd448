#pragma once

#include "base/Color.h"

/// The colour of the light by the hour of the day.
namespace Dovi::Adventure::DayLight {

inline constexpr Color Lamp{1.f, 0.93f, 0.80f};

bool IsNight(float hour);
Color Outdoor(float hour);
/// The darker it is outside, the more of the lamp.
Color Indoor(float hour);

} // namespace Dovi::Adventure::DayLight
