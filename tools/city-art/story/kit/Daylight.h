#pragma once

#include "story/stage/Mood.h"

#include <array>

namespace Dovi::Art::Story {

/// An hour's light together with the sky that gives it.
struct Daylight {
    Mood Light;
    /// From overhead down to the horizon.
    std::array<Rgb, 5> Air;
    /// From a cloud's underside to its lit edge.
    std::array<Rgb, 4> Cloud;
    Rgb MountainShade, MountainLit;
};

/// Each takes the direction of the sun, or of the moon.
Daylight Morning(Vec3 sun);
Daylight Afternoon(Vec3 sun);
Daylight Sunset(Vec3 sun);
Daylight Night(Vec3 moon);

/// The same hour from under a roof: warm shadows, and beams where the sun comes in.
Daylight Indoors(Daylight outside);

inline constexpr Rgb LampYellow = Hue(0xffb85c);
inline constexpr Rgb ScreenBlue = Hue(0x78c8ff);

} // namespace Dovi::Art::Story
