#pragma once

#include "city/rooms/kit/Paints.h"
#include "common/Canvas.h"

#include <string_view>
#include <vector>

namespace Dovi::Art::City::Indoors {

/// A copy, one pixel larger on every side, outlined in a dark shade of whatever colour the line touches.
Canvas Inked(const Canvas& shape);

/// A pixel sheet whose digits 1 to 4 take the paint.
Canvas Flat(std::string_view rows, const Ramp& paint = Steel);
/// The same, outlined.
Canvas Thing(std::string_view rows, const Ramp& paint = Steel);

struct Placed {
    Canvas Picture;
    /// The middle of its bottom edge, from the top-left corner of what it stands on.
    Point Foot;
};

/// The base with things standing on it, grown to hold them.
Canvas With(const Canvas& base, const std::vector<Placed>& things);
/// The base with things spread evenly along one of its rows.
Canvas Topped(const Canvas& base, int row, const std::vector<Canvas>& things);
/// Things side by side on one line.
Canvas Row(const std::vector<Canvas>& things, int gap = 0);
/// Things one above another, the first on top.
Canvas Pile(const std::vector<Canvas>& things, int gap = -1);

/// A raised rectangle, lit on its top and left edges.
void Bevel(Canvas& canvas, Box box, const Ramp& paint, int step = 2);
/// A sunken rectangle, shaded on its top and left edges.
void Recess(Canvas& canvas, Box box, const Ramp& paint, int step = 1);
/// Slanting reflections over whatever is already behind the pane.
void Glaze(Canvas& canvas, Box pane);
/// Lines of writing too small to read.
void Scribble(Canvas& canvas, Box box, Pixel color, int spacing = 2);

} // namespace Dovi::Art::City::Indoors
