#pragma once

#include "common/Palette.h"

#include <cmath>

namespace Dovi::Art {

/// Whether this pixel is among the `coverage` (0 to 1) of an ordered 4 x 4 pattern.
constexpr bool Dithered(int x, int y, float coverage) {
    constexpr int Bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return coverage * 16 > float(Bayer[y & 3][x & 3]) + 0.5f;
}

/// The ramp's colour at a fractional `step`. `softness` is the share of each band that is dithered into the next:
/// 0 gives hard bands and 1 dithers throughout.
inline Pixel Shade(const Ramp& ramp, float step, int x, int y, float softness = 1) {
    const float below = std::floor(step);
    const float coverage = (step - below - 0.5f) / std::max(softness, 0.001f) + 0.5f;
    return ramp[int(below) + Dithered(x, y, coverage)];
}

} // namespace Dovi::Art
