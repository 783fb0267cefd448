#pragma once

#include "common/Canvas.h"

#include <string_view>

namespace Dovi::Art {

/// A sign painter's capitals: `Small` is 5 pixels high and about 4 a letter, `Large` 7 high and about 6 a letter.
enum class Font { Small, Large };

int TextHeight(Font font);
int TextWidth(std::string_view text, Font font = Font::Small);

/// One line of letters, digits and `.,:!?-+/%&'()<>=_`. Lower case is painted as capitals; anything else throws.
Canvas Text(std::string_view text, Pixel color, Font font = Font::Small);

void DrawText(Canvas& canvas, Point corner, std::string_view text, Pixel color, Font font = Font::Small);
void DrawTextCentered(Canvas& canvas, Box box, std::string_view text, Pixel color, Font font = Font::Small);

} // namespace Dovi::Art
