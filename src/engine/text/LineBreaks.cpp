/*
 * Divides text into lines by adding up glyph advances, and shortens lines that must end in an
 * ellipsis. Divide starts afresh and lets overlong words stand; CutTo then works on its result and
 * needs the same text and font, because lines hold only positions and widths.
 */
#include "engine/text/LineBreaks.h"

namespace Dovi::Engine {
namespace {

// A box made to a text's own measure must hold it, whatever the rounding.
constexpr float Slack = 1e-3f;

bool MayBreakAfter(const std::vector<StyledCharacter>& text, std::size_t at) {
    const char32_t c = text[at].CodePoint;
    // A hyphen at the start or after a blank stays with what follows, as in "-5".
    return c == ' ' || (c == '-' && at > 0 && text[at - 1].CodePoint != ' ');
}

LineBreaks::Line NextLine(const std::vector<StyledCharacter>& text, Font& font, float width, int& next) {
    LineBreaks::Line whole{next, next};
    std::optional<LineBreaks::Line> atBreak;
    int afterBreak = next;
    float pen = 0;
    for (; next < int(text.size()) && text[next].CodePoint != '\n'; ++next) {
        pen += font.Advance(text[next].CodePoint);
        if (text[next].CodePoint != ' ') {
            if (pen > width + Slack && atBreak) {
                // Goes back to just after the last break. With advances of 0.5 and a width of 2,
                // "aa bb" overflows at the last b, gives "aa" with width 1, and resumes at index
                // 3.
                next = afterBreak;
                return *atBreak;
            }
            // Set only at characters other than blanks, so blanks at the end add nothing to the
            // width.
            whole.End = next + 1;
            whole.Width = pen;
        }
        if (MayBreakAfter(text, next) && whole.End > whole.Begin) {
            atBreak = whole;
            afterBreak = next + 1;
        }
    }
    // Steps over the line feed. One that ends the text therefore opens no further line.
    ++next;
    return whole;
}

} // namespace

void LineBreaks::Divide(const std::vector<StyledCharacter>& text, Font& font, float width) {
    _lines.clear();
    for (int next = 0; next < int(text.size());)
        _lines.push_back(NextLine(text, font, width, next));
}

void LineBreaks::CutTo(const std::vector<StyledCharacter>& text, Font& font, float width, int lineCount) {
    if (int(_lines.size()) > lineCount) {
        // At least one line must be kept here, as the last one is marked.
        _lines.resize(std::size_t(lineCount));
        _lines.back().Cut = true;
    }
    for (Line& line : _lines) {
        line.Cut |= line.Width > width + Slack;
        if (!line.Cut)
            continue;
        line.Width += font.Advance(Ellipsis);
        // Room is made for the ellipsis, and blanks before it go too. With advances of 0.5, an
        // ellipsis of 1 and a width of 2, a line of 2.5 grows to 3.5 and loses three characters.
        while (line.End > line.Begin && (line.Width > width || text[line.End - 1].CodePoint == ' '))
            line.Width -= font.Advance(text[--line.End].CodePoint);
    }
}

Vec2 LineBreaks::Extent(float lineHeight) const {
    // The first line counts as 1 and each later one as lineHeight: three lines at 1.2 make 3.4.
    Vec2 extent(0, _lines.empty() ? 0 : 1 + float(_lines.size() - 1) * lineHeight);
    for (const Line& line : _lines)
        extent.x = std::max(extent.x, line.Width);
    return extent;
}

} // namespace Dovi::Engine
