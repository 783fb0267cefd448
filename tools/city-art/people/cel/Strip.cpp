/*
 * Splits side-by-side pixel text into one sheet per column, and joins finished pictures into a
 * single row. Reading by whitespace discards the indentation of raw strings, so a row of text can
 * hold no spaces itself.
 */
#include "people/cel/Strip.h"

#include <sstream>

namespace Dovi::Art::People {

std::vector<Canvas> Strip(std::string_view rows, const Legend& legend) {
    std::vector<std::string> sheets;
    std::istringstream lines{std::string(rows)};
    for (std::string line; lines >> line;) {
        std::istringstream cells(line);
        std::size_t column = 0;
        for (std::string cell; std::getline(cells, cell, '|'); ++column) {
            sheets.resize(std::max(sheets.size(), column + 1));
            sheets[column] += cell + ' ';
        }
    }

    std::vector<Canvas> pictures;
    for (const std::string& sheet : sheets)
        pictures.push_back(Sheet(sheet, legend));
    return pictures;
}

Canvas Row(const std::vector<Canvas>& frames) {
    // The first frame sets the cell size for all, so there must be at least one.
    const int width = frames.front().Width();
    Canvas row(width * int(frames.size()), frames.front().Height());
    for (std::size_t i = 0; i < frames.size(); ++i)
        row.Blit(frames[i], {width * int(i), 0});
    return row;
}

} // namespace Dovi::Art::People
