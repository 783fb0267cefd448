/*
 * Turns each clear pixel with a filled pixel beside, above or below it into a mix of Ink and that
 * neighbour's colour.
 */
#include "people/cel/Inking.h"

namespace Dovi::Art::People {

Canvas Inked(const Canvas& picture) {
    constexpr float InkShare = 0.8f;
    constexpr Point Neighbours[] = {{0, 1}, {1, 0}, {-1, 0}, {0, -1}};
    Canvas inked = picture;
    inked.Filter(inked.Bounds(), [&](int x, int y, Pixel pixel) {
        if (pixel.A)
            return pixel;
        // Reads the untouched source, so new outline pixels never breed more.
        for (Point step : Neighbours)
            if (const Pixel beside = picture.At(x + step.X, y + step.Y); beside.A)
                return Mix(beside, Ink, InkShare);
        return Clear;
    });
    return inked;
}

} // namespace Dovi::Art::People
