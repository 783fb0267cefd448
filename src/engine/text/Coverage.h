#pragma once

#include "engine/graphics/Texture.h"

namespace Dovi::Engine {

/// How much of each pixel a glyph covers, in rows from the top.
struct Coverage {
    Vec2i Size{0};

    /// From the pen on the baseline to the bottom left.
    Vec2i Offset{0};
    std::vector<std::uint8_t> Values;

    /// With its ink spread to the right, for bold.
    Coverage Thickened(int pixels) const;

    /// With its ink spread all round, for an outline.
    Coverage Grown(int radius) const;

    /// White, to be tinted when drawn.
    Bitmap ToBitmap() const;
};

} // namespace Dovi::Engine
