/*
 * Stacks one prop on another, layer by layer, after clearing the night layers wherever the
 * newcomer's day picture is fully opaque.
 */
#include "city/Prop.h"

namespace Dovi::Art::City {

void Prop::Blit(const Prop& other, Point corner) {
    const auto uncovered = [&](int x, int y, Pixel under) {
        // Translucent pixels, with alpha below 255, leave the shutters and lights under them in
        // place.
        return other.Day.At(x - corner.X, y - corner.Y).A == 255 ? Clear : under;
    };
    const Box box = other.Day.Bounds().Moved(corner.X, corner.Y);
    Closed.Filter(box, uncovered);
    Lit.Filter(box, uncovered);
    Day.Blit(other.Day, corner);
    Closed.Blit(other.Closed, corner);
    Lit.Blit(other.Lit, corner);
}

} // namespace Dovi::Art::City
