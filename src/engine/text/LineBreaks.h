#pragma once

#include "engine/text/Font.h"
#include "engine/text/RichText.h"

namespace Dovi::Engine {

/// A text divided into lines. Lengths are in multiples of the font's size, so one division serves any size.
class LineBreaks {
public:
    struct Line {
        int Begin = 0, End = 0;
        float Width = 0;

        /// An ellipsis follows, and is counted in the width.
        bool Cut = false;
    };

    static constexpr char32_t Ellipsis = U'…';

    /// Breaks at line feeds, and after blanks and hyphens to keep within `width`. A longer word stands out on its own.
    void Divide(const std::vector<StyledCharacter>& text, Font& font, float width);

    /// Ends every line that is too wide, and the last of those that are kept, with an ellipsis.
    void CutTo(const std::vector<StyledCharacter>& text, Font& font, float width, int lineCount);

    const std::vector<Line>& Lines() const { return _lines; }
    Vec2 Extent(float lineHeight) const;

private:
    std::vector<Line> _lines;
};

} // namespace Dovi::Engine
