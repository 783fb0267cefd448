#include "interface/kit/PixelGlyphs.h"

#include <array>

namespace Dovi::UI {
namespace {

const PixelGrid Grid{.Origin = {61, -11}, .Pitch = {89, 87}, .Cell = {118, 124}};

/// Glyphs side by side, a blank between each two, as high as the font's capitals.
using Strip = std::array<std::string_view, 7>;

// clang-format off
constexpr Strip Digits = {
    ".###. ..#.. .###. ####. ...#. ##### ..##. ##### .###. .###.",
    "#...# .##.. #...# ....# ..##. #.... .#... ....# #...# #...#",
    "#...# #.#.. ....# ....# .#.#. #.... #.... ...#. #...# #...#",
    "#...# ..#.. ...#. .###. #..#. ####. ####. ...#. .###. .####",
    "#...# ..#.. ..#.. ....# ##### ....# #...# ..#.. #...# ....#",
    "#...# ..#.. .#... ....# ...#. ....# #...# ..#.. #...# ...#.",
    ".###. ##### ##### ####. ...#. ####. .###. ..#.. .###. .##..",
};

constexpr Strip Symbols = {
    "....... ....... ....... ####### #..... ..#####.. .##.##. ...#.. ....... ...#... ..#..",
    "....#.. ..##### ....... #.#.#.# ###... .#.....#. ####### ...##. ......# ...#... ..#..",
    ".....#. .....## ....... #.#.#.# #####. #..###..# ####### ...#.# .....#. ..###.. .###.",
    "####### ....#.# ####### #.#.#.# ###### #..###..# ####### ...#.. #...#.. ####### #####",
    ".....#. ...#..# ....... #.#.#.# #####. #..###..# .#####. .###.. .#.#... ..###.. #####",
    "....#.. ..#...# ....... #.#.#.# ###... .#.....#. ..###.. ####.. ..#.... ...#... #####",
    "....... .#..... ....... ####### #..... ..#####.. ...#... .##... ....... ...#... .###.",
};

// The font closes these up so far that B reads as G, C as O and E as B; and its blank is too thin to part words.
constexpr Strip Letters = {
    "####. .###. ##### .###. ##### ..... ..",
    "#...# #...# #.... #...# ....# ..... ..",
    "#...# #.... #.... #.... ...#. .#### ..",
    "####. #.... ####. #..## ..#.. #.... ..",
    "#...# #.... #.... #...# .#... #.... ..",
    "#...# #...# #.... #...# #.... #.... ..",
    "####. .###. ##### .###. ##### .#### ..",
};
// clang-format on

void Define(Font& font, std::u32string_view codePoints, const Strip& strip) {
    std::size_t left = 0;
    for (const char32_t codePoint : codePoints) {
        const std::size_t right = std::min(strip.front().find(' ', left), strip.front().size());
        std::vector<std::string_view> rows;
        for (const std::string_view row : strip)
            rows.push_back(row.substr(left, right - left));
        font.Define(codePoint, Grid, rows);
        left = right + 1;
    }
}

} // namespace

void DefineOwnGlyphs(Font& font) {
    Define(font, U"0123456789", Digits);
    Define(font, U"→↗─▥▶◉♥♪✓✦💧", Symbols);
    Define(font, U"BCEGZc ", Letters);
}

} // namespace Dovi::UI
