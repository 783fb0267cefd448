/*
 * Spreads a glyph's ink by stamping shifted copies of it onto a larger blank, then turns the
 * result into a bitmap.
 */
#include "engine/text/Coverage.h"

namespace Dovi::Engine {
namespace {

Coverage Blank(Vec2i size, Vec2i offset) {
    return {size, offset, std::vector<std::uint8_t>(std::size_t(size.x * size.y))};
}

// Keeps the stronger of two values where copies overlap, so soft edges do not add up or overflow.
// The shifted ink must fit inside the target, as nothing is clipped.
void Stamp(Coverage& onto, const Coverage& ink, Vec2i at) {
    for (int y = 0; y < ink.Size.y; ++y)
        for (int x = 0; x < ink.Size.x; ++x) {
            std::uint8_t& value = onto.Values[std::size_t((at.y + y) * onto.Size.x + at.x + x)];
            value = std::max(value, ink.Values[std::size_t(y * ink.Size.x + x)]);
        }
}

} // namespace

Coverage Coverage::Thickened(int pixels) const {
    Coverage result = Blank(Size + Vec2i(pixels, 0), Offset);
    for (int x = 0; x <= pixels; ++x)
        Stamp(result, *this, {x, 0});
    return result;
}

Coverage Coverage::Grown(int radius) const {
    Coverage result = Blank(Size + 2 * radius, Offset - radius);
    // The extra radius in the test rounds the disc out: radius 1 takes all nine shifts, while
    // radius 2 takes (2, 1), as 5 <= 6, but not (2, 2), as 8 > 6.
    for (int y = -radius; y <= radius; ++y)
        for (int x = -radius; x <= radius; ++x)
            if (x * x + y * y <= radius * radius + radius)
                Stamp(result, *this, Vec2i(x, y) + radius);
    return result;
}

Bitmap Coverage::ToBitmap() const {
    Bitmap bitmap(Size.x, Size.y);
    std::transform(Values.begin(), Values.end(), bitmap.Pixels.begin(),
                   [](std::uint8_t value) { return Color32::Hex(0xFFFFFF, value); });
    return bitmap;
}

} // namespace Dovi::Engine
