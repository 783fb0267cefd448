#pragma once

#include "city/streets/kit/Brush.h"

#include <functional>

namespace Dovi::Art::City::Outdoor {

/// The colour of a material at any pixel.
using Surface = std::function<Pixel(int x, int y)>;

Surface Asphalt();
Surface Grass();
Surface Soil();
Surface Ripples();
/// Paving in running bond, paler where it is worn.
Surface Pavers(const Ramp& ramp, Point size = {10, 6});
Surface Brickwork(const Ramp& ramp = Brick);
/// Mortared river stones, as at the foot of a house or along a canal.
Surface Rubble();
Surface Stucco(const Ramp& ramp);
Surface Planks(const Ramp& ramp);
Surface Weave();
Surface RoofTiles(const Ramp& ramp);
/// Corrugated sheet, with rust on some of it.
Surface Corrugated(const Ramp& ramp);

/// Paints an oval with a ragged edge.
void Patch(Canvas& canvas, Box box, const Surface& surface);
/// Paints a polygon.
void Cover(Canvas& canvas, const std::vector<Point>& corners, const Surface& surface);
/// Drops small things, such as petals or leaves, thickest in the middle of the box.
void Strew(Canvas& canvas, Box box, int count, Pixel light, Pixel dark);

} // namespace Dovi::Art::City::Outdoor
