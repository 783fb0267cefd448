/*
 * Provides the pixel canvas, colour parser and sprite cache behind the code-drawn art. A painter
 * fills a Draw with rectangles and lines, Sprite turns the bitmap into a texture, and Cached keeps
 * the result by key. Lines go through Rect, so both share its clipping.
 */
#include "adventure/placeholders/Draw.h"

#include "engine/core/Shared.h"

#include <charconv>
#include <map>

namespace Dovi::Adventure::PixelArt {

Color Hex(std::string_view digits) {
    std::string full;
    for (const char digit : digits)
        full.append(digits.size() <= 4 ? 2 : 1, digit);
    if (full.size() == 6)
        full += "ff";
    std::uint32_t rgba = 0;
    const char* end = full.data() + full.size();
    if (full.size() != 8 || std::from_chars(full.data(), end, rgba, 16).ptr != end)
        return Colors::Clear;
    return Color32::Hex(rgba >> 8, std::uint8_t(rgba));
}

void Draw::Rect(int x, int y, int w, int h, Color c) {
    const Color32 pixel = c.ToBytes();
    for (int row = std::max(y, 0); row < std::min(y + h, H); ++row)
        for (int column = std::max(x, 0); column < std::min(x + w, W); ++column)
            Pixels.At(column, row) = pixel;
}

void Draw::Line(int x, int y, int x2, int y2, Color c) {
    const int steps = std::max(std::abs(x2 - x), std::abs(y2 - y));
    for (int i = 0; i <= steps; ++i) {
        const auto along = [&](int from, int to) {
            // A line from a point to itself has zero steps; the divisor of at least 1 lets it
            // paint that one pixel.
            return RoundToInt(from + double((to - from) * i) / std::max(steps, 1));
        };
        Rect(along(x, x2), along(y, y2), 1, 1, c);
    }
}

Engine::Sprite Draw::Sprite(std::string name, Vec2 pivot) const {
    return Engine::Sprite::Of(Engine::Texture::Create(std::move(name), Pixels), Ppu, pivot);
}

Engine::Sprite Cached(const std::string& key, Vec2 pivot, const std::function<Draw()>& paint) {
    struct Cache : std::map<std::string, Engine::Sprite> {};
    // All painters share this map, so their keys must not clash. The pivot is not part of the key:
    // a later request with another pivot gets the first sprite.
    Engine::Sprite& kept = Engine::Shared<Cache>()[key];
    if (!kept)
        kept = paint().Sprite(key, pivot);
    return kept;
}

} // namespace Dovi::Adventure::PixelArt
