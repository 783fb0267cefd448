#pragma once

#include "common/Palette.h"
#include "story/stage/Space.h"

namespace Dovi::Art::Story {

/// A colour or a light, with channels that may pass 1.
using Rgb = glm::vec3;

constexpr Rgb Hue(std::uint32_t rgb) {
    return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255};
}

inline Rgb ToRgb(Color32 color) {
    return Rgb(color.R, color.G, color.B) / 255.f;
}

inline Color32 ToPixel(Rgb color) {
    return Color(color.r, color.g, color.b).ToBytes();
}

using Art::Mix;

inline Rgb Mix(Rgb from, Rgb to, float share) {
    return from + (to - from) * Clamp01(share);
}

/// Moves along a ramp as a painter would: warmer going up, cooler going down.
inline Rgb Shift(Rgb color, float steps) {
    if (steps > 0)
        return color * (1 + 0.10f * steps) + Rgb(0.045f, 0.035f, 0.005f) * steps;
    return color * glm::max(Rgb(1) + Rgb(0.17f, 0.19f, 0.13f) * steps, Rgb(0.16f, 0.1f, 0.2f));
}

inline Pixel Shift(Pixel color, float steps) {
    return ToPixel(Shift(ToRgb(color), steps));
}

/// Rounds `value` to one of `bands` steps a unit, with a narrow chequered seam where two steps meet.
inline float Band(float value, float bands, Vec2i pixel, float seam = 0.07f) {
    return std::floor(value * bands + 0.5f + ((pixel.x + pixel.y) & 1 ? seam : -seam)) / bands;
}

} // namespace Dovi::Art::Story
