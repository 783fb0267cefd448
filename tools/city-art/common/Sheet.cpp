/*
 * Turns rows of letters into a canvas. The text is split at white space, the longest row sets the
 * width, and each letter is looked up in a table of optional colours with a slot for every byte
 * value. A legend starts with the standard palette, and `With` changes a copy, so one legend can
 * be the base of several others.
 */
#include "common/Sheet.h"

#include <stdexcept>
#include <string>

namespace Dovi::Art {

namespace {

// The rows are views into the caller's text, which must outlive them.
std::vector<std::string_view> SplitRows(std::string_view text) {
    constexpr std::string_view Space = " \t\r\n";
    std::vector<std::string_view> rows;
    for (std::size_t start = text.find_first_not_of(Space); start != text.npos;) {
        const std::size_t end = text.find_first_of(Space, start);
        // After the last row `end` may be `npos`; `substr` then stops at the end of the text, and
        // the next search returns `npos`, which ends the loop.
        rows.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(Space, end);
    }
    return rows;
}

} // namespace

Legend::Legend() {
    Assign(".#%_W", {Clear, Ink, WarmInk, Shadow, White});
    Assign("abcde", Wood);
    Assign("fghi", Roof);
    Assign("jklm", Plaster);
    Assign("nopq", Skin);
    Assign("rst", Rose);
    Assign("uvw", Red);
    Assign("xyz", Gold);
    Assign("ABCDE", Leaf);
    Assign("FGHI", Teal);
    Assign("JKLM", Sky);
    Assign("NOPQ", Stone);
}

void Legend::Assign(std::string_view letters, const Ramp& ramp) {
    int step = 0;
    // Letters beyond the ramp's last step all get that last colour. The unsigned type keeps bytes
    // above 127 from becoming negative indices.
    for (unsigned char letter : letters)
        _colors[letter] = ramp[step++];
}

Legend Legend::With(std::string_view letters, const Ramp& ramp) const {
    Legend result = *this;
    result.Assign(letters, ramp);
    return result;
}

Pixel Legend::operator[](char letter) const {
    if (const auto& color = _colors[static_cast<unsigned char>(letter)])
        return *color;
    throw std::invalid_argument(std::string("A pixel sheet uses the unknown letter '") + letter + "'");
}

Canvas Sheet(std::string_view rows, const Legend& legend) {
    const std::vector<std::string_view> lines = SplitRows(rows);
    std::size_t width = 0;
    for (std::string_view line : lines)
        width = std::max(width, line.size());

    Canvas result(int(width), int(lines.size()));
    result.Paint(result.Bounds(), [&](int x, int y) { return x < int(lines[y].size()) ? legend[lines[y][x]] : Clear; });
    return result;
}

} // namespace Dovi::Art
