#pragma once

#include "engine/graphics/Texture.h"

#include <memory>
#include <string_view>

namespace Dovi::Engine {

/// How one glyph is to be drawn, in screen pixels.
struct GlyphLook {
    int Size = 0;
    int Outline = 0;
    bool Bold = false, Italic = false;
};

struct GlyphImage {
    /// None for a blank.
    const Texture* Source = nullptr;

    /// From the pen on the baseline to the image's bottom left.
    Vec2i Offset{0};
};

/// The cells that a pixel font's glyphs are built of, in thousandths of its size. Cells overlap by their weight.
struct PixelGrid {
    Vec2i Origin{0}, Pitch{0}, Cell{0};
};

/// A typeface that lasts as long as the application. What it lacks, the default font supplies.
class Font {
public:
    /// "Fonts/PixelifySans-SemiBold"; none when it is not installed.
    static Font* Load(std::string_view path);
    static Font* Default();

    ~Font();

    /// Draws a glyph of our own in place of the font's: rows of '#' from the top, the last one on the baseline.
    void Define(char32_t codePoint, const PixelGrid& grid, const std::vector<std::string_view>& rows);

    bool Has(char32_t codePoint);

    /// As a fraction of the size.
    float Advance(char32_t codePoint);
    const GlyphImage& Glyph(char32_t codePoint, GlyphLook look);

private:
    struct Face;
    explicit Font(std::unique_ptr<Face> face);
    Font& Supplier(char32_t codePoint);

    std::unique_ptr<Face> _face;
};

} // namespace Dovi::Engine
