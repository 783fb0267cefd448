/*
 * Parses a rich text, lays it out in a box and draws the result. Set reparses and marks the layout
 * stale; Arrange settles on a size and has Place store a pen position for each character; Draw
 * only replays those positions, so Arrange has to come first. Positions are in units of the box
 * with y rising from its bottom edge, and become pixels when drawn.
 */
#include "engine/text/TextBlock.h"

#include "base/Utf8.h"
#include "engine/core/Shared.h"
#include "engine/text/LineBreaks.h"

#include <limits>

namespace Dovi::Engine {
namespace {

constexpr float Unbounded = std::numeric_limits<float>::infinity();

// From a line's top to its baseline, chosen so that mixed-case text looks centred in its box.
constexpr float Ascent = 0.8f;
constexpr float ShrinkStep = 0.5f;
constexpr float OutlinePerSize = 0.36f;

Font* FontOf(const TextStyle& style) {
    return style.Typeface ? style.Typeface : Font::Default();
}
Vec2 MarginSize(const Margins& margin) {
    return {margin.Left + margin.Right, margin.Top + margin.Bottom};
}

bool Within(Vec2 extent, Vec2 box) {
    // Keeps float rounding from failing a text whose box was measured to its exact extent, as
    // WorldText does.
    constexpr float Slack = 0.05f;
    return extent.x <= box.x + Slack && extent.y <= box.y + Slack;
}

/// Where `length` starts when aligned between the margins, or pushed into them when it needs the room.
float Start(float length, float box, float marginBefore, float marginAfter, float alignment) {
    // With a box of 100, a margin of 10 before and centred, a length of 40 starts at 10 + 50 * 0.5
    // = 35. A length of 95 would start at 7.5 and is clamped to 5, into the margin; 120 starts at
    // -10 and sticks out evenly.
    const float aligned = marginBefore + (box - marginBefore - marginAfter - length) * alignment;
    return length <= box ? std::clamp(aligned, 0.f, box - length) : (box - length) * alignment;
}

} // namespace

void TextBlock::Set(std::string_view text) {
    if (text == _source)
        return;
    _source = text;
    ParseRichText(_source, _characters);
    _arranged = false;
}

std::string TextBlock::Plain() const {
    std::string plain;
    for (const StyledCharacter& character : _characters)
        Utf8::Append(plain, character.CodePoint);
    return plain;
}

Vec2 TextBlock::Measure(const TextStyle& style, float width) const {
    const Vec2 margins = MarginSize(style.Margin);
    Font* font = FontOf(style);
    if (!font)
        return margins;
    LineBreaks& lines = Shared<LineBreaks>();
    // Lines are broken as if the size were 1, so widths are divided by the size going in and
    // multiplied by it coming out.
    lines.Divide(_characters, *font, style.Wrap ? (width - margins.x) / style.Size : Unbounded);
    return lines.Extent(style.LineHeight) * style.Size + margins;
}

void TextBlock::Arrange(const TextStyle& style, Vec2 box) {
    if (IsArrangedFor(style) && box == _box)
        return;
    // Recorded before anything can fail, so a block that cannot be laid out is not tried again
    // until its text, style or box changes.
    _arranged = true;
    _style = style;
    _box = box;
    _size = style.Size;
    _placed.clear();
    Font* font = FontOf(style);
    // The divisions by `_size` below rely on this check.
    _fits = font && style.Size > 0;
    if (!_fits)
        return;

    const float inner = box.x - MarginSize(style.Margin).x;
    const float smallest = style.Size * SmallestShare;
    LineBreaks& lines = Shared<LineBreaks>();
    // The lines are broken anew at each size, as a smaller one may wrap differently. The `max`
    // makes the last try exactly the smallest: size 3 goes 3, 2.5, 2.1.
    for (;; _size = std::max(smallest, _size - ShrinkStep)) {
        lines.Divide(_characters, *font, style.Wrap ? inner / _size : Unbounded);
        // The first line takes one size of height and each further one a line height: a box 60
        // high at size 20 and 1.2 leaves int(2 / 1.2) = 1 more, so two lines. One line is kept
        // however low the box.
        if (style.Ellipsis)
            lines.CutTo(_characters, *font, inner / _size,
                        1 + int(std::max(0.f, box.y / _size - 1) / style.LineHeight));
        _fits = Within(lines.Extent(style.LineHeight) * _size, box);
        if (_fits || _size <= smallest)
            break;
    }
    Place(lines, *font);
}

void TextBlock::Place(const LineBreaks& lines, Font& font) {
    // Align counts row by row, three to a row, so Right, which is 5, gives across 1 and down 0.5.
    // Reordering the enum would break this.
    const float across = float(int(_style.Alignment) % 3) / 2, down = float(int(_style.Alignment) / 3) / 2;
    const Margins& margin = _style.Margin;
    const float height = lines.Extent(_style.LineHeight).y * _size;
    // Start counts from the top, hence the subtraction. At size 20, at the top of a box 50 high
    // without margins, the first baseline is 50 - 0 - 16 = 34.
    Vec2 pen(0, _box.y - Start(height, _box.y, margin.Top, margin.Bottom, down) - Ascent * _size);
    for (const LineBreaks::Line& line : lines.Lines()) {
        pen.x = Start(line.Width * _size, _box.x, margin.Left, margin.Right, across);
        for (int i = line.Begin; i < line.End; ++i) {
            const StyledCharacter& character = _characters[std::size_t(i)];
            _placed.push_back({character, pen, i});
            // A character the font lacks also counts as not fitting, but keeps its place.
            _fits &= font.Has(character.CodePoint);
            pen.x += font.Advance(character.CodePoint) * _size;
        }
        // The ellipsis carries the index just past the line's last kept character, so a partial
        // reveal shows it after that one.
        if (line.Cut)
            _placed.push_back({{LineBreaks::Ellipsis}, pen, line.End});
        pen.y -= _style.LineHeight * _size;
    }
}

void TextBlock::Draw(DrawList& list, Vec2 corner, float scale, Color tint, int visibleCharacters) const {
    // The whole outline goes underneath first, so that no character's outline covers its
    // neighbour's face.
    if (_style.OutlineWidth > 0) {
        const int outline = std::max(1, RoundToInt(_style.OutlineWidth * OutlinePerSize * _size * scale));
        DrawPass(list, corner, scale, _style.OutlineColor.WithAlpha(_style.OutlineColor.A * tint.A), visibleCharacters,
                 outline);
    }
    DrawPass(list, corner, scale, tint, visibleCharacters, 0);
}

void TextBlock::DrawPass(DrawList& list, Vec2 corner, float scale, Color tint, int visibleCharacters,
                         int outline) const {
    const int pixels = RoundToInt(_size * scale);
    if (pixels < 1 || _placed.empty())
        return;
    Font& font = *FontOf(_style);
    for (const auto& [shown, pen, index] : _placed) {
        if (index >= visibleCharacters)
            break;
        const GlyphImage& glyph =
            font.Glyph(shown.CodePoint, {pixels, outline, shown.Bold || _style.Bold, shown.Italic || _style.Italic});
        if (!glyph.Source)
            continue;
        // Colour tags apply to the face only; the outline keeps one colour, and the caller's alpha
        // fades both.
        const Color color = shown.Tint && outline == 0 ? Color(*shown.Tint) * Colors::White.WithAlpha(tint.A) : tint;
        const Vec2i size = glyph.Source->Size();
        // Corner and pen are rounded apart, so the gaps between characters stay the same while the
        // block moves by fractions of a pixel.
        const Vec2 at = glm::round(corner) + glm::round(pen * scale) + Vec2(glyph.Offset);
        list.Add({glyph.Source, {0, 0, size.x, size.y}, Rect::FromSize(at, size), color.ToBytes()});
    }
}

} // namespace Dovi::Engine
