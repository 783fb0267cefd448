#pragma once

#include "common/Canvas.h"

namespace Dovi::Art {

struct ColorUse {
    Pixel Color;
    int Count = 0;
};

/// Every colour of the picture, the commonest first.
std::vector<ColorUse> CountColors(const Canvas& canvas);

/// The picture in at most `limit` of its own colours. Blending breeds near-twins that nobody can tell apart, and
/// with 256 or fewer a file is a fraction of the size.
Canvas Quantized(const Canvas& canvas, int limit = 256);

} // namespace Dovi::Art
