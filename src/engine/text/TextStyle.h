#pragma once

#include "base/Color.h"

namespace Dovi::Engine {

class Font;

enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

struct Margins {
    float Left = 0, Top = 0, Right = 0, Bottom = 0;

    bool operator==(const Margins&) const = default;
};

struct TextStyle {
    /// None is the default font.
    Font* Typeface = nullptr;
    float Size = 20;
    Align Alignment = Align::Left;
    Margins Margin;
    bool Wrap = true;

    /// What does not fit is cut short with "…" instead of shrinking.
    bool Ellipsis = false;
    bool Bold = false, Italic = false;

    /// From baseline to baseline, as a multiple of the size.
    float LineHeight = 1.2f;

    /// 0 for none; 0.28 is about one stroke of the pixel font.
    float OutlineWidth = 0;
    Color OutlineColor = Colors::Black;

    bool operator==(const TextStyle&) const = default;
};

} // namespace Dovi::Engine
