/*
 * Counts how often each colour occurs in a canvas, and repaints a canvas in a limited choice of
 * its own colours. Both look colours up by the four bytes of a pixel read as one integer. The
 * reduction takes the counts, picks the colours to keep one per round, and then swaps each pixel
 * for the nearest kept colour.
 */
#include "common/ColorCount.h"

#include <bit>
#include <cmath>
#include <limits>
#include <map>
#include <unordered_map>

namespace Dovi::Art {

namespace {

std::uint32_t Key(Pixel pixel) {
    return std::bit_cast<std::uint32_t>(pixel);
}

int Difference(Pixel a, Pixel b) {
    const auto square = [](int v) { return v * v; };
    return 3 * square(a.R - b.R) + 4 * square(a.G - b.G) + 2 * square(a.B - b.B) + 8 * square(a.A - b.A);
}

} // namespace

std::vector<ColorUse> CountColors(const Canvas& canvas) {
    std::map<std::uint32_t, int> counts;
    for (Pixel pixel : canvas.Pixels())
        ++counts[Key(pixel)];

    std::vector<ColorUse> uses;
    for (auto [key, count] : counts)
        uses.push_back({std::bit_cast<Pixel>(key), count});
    // The map yields colours in key order and a stable sort keeps that order among equal counts,
    // so equal pictures give equal lists.
    std::stable_sort(uses.begin(), uses.end(), [](const ColorUse& a, const ColorUse& b) { return a.Count > b.Count; });
    return uses;
}

Canvas Quantized(const Canvas& canvas, int limit) {
    const std::vector<ColorUse> uses = CountColors(canvas);
    if (int(uses.size()) <= limit)
        return canvas;

    // Keeps, one at a time, the colour whose loss would show most.
    std::vector<int> errors(uses.size(), std::numeric_limits<int>::max());
    std::unordered_map<std::uint32_t, Pixel> nearest;
    Pixel kept = uses.front().Color;
    for (int round = 0; round < limit; ++round) {
        Pixel next = kept;
        double worst = 0;
        for (std::size_t i = 0; i < uses.size(); ++i) {
            // Errors start at the largest int, so the first round enters every colour in
            // `nearest`; that needs a limit of at least 1.
            if (const int error = Difference(uses[i].Color, kept); error < errors[i]) {
                errors[i] = error;
                nearest[Key(uses[i].Color)] = kept;
            }
            // An error of 100 weighs 200 on 4 pixels but 1000 on 100 pixels.
            if (const double loss = errors[i] * std::sqrt(double(uses[i].Count)); loss > worst) {
                worst = loss;
                next = uses[i].Color;
            }
        }
        kept = next;
    }

    Canvas result = canvas;
    result.Filter(result.Bounds(), [&](int, int, Pixel pixel) { return nearest.at(Key(pixel)); });
    return result;
}

} // namespace Dovi::Art
