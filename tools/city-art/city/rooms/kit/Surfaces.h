#pragma once

#include "city/rooms/kit/Paints.h"
#include "common/Canvas.h"

#include <functional>

namespace Dovi::Art::City::Indoors {

/// A room is drawn twice: by day with its sunlight, and at night with its lamps alone.
enum class Hour { Day, Night };

/// A material: its colour at any distance from its top-left corner.
using Surface = std::function<Pixel(int x, int y)>;

Canvas Swatch(int width, int height, const Surface& surface);

Surface Tiles(const Ramp& paint, int width = 16, int height = 12);
Surface Chequers(const Ramp& light, const Ramp& dark, int width = 16, int height = 12);
/// The flowered cement tiles of old Javanese houses.
Surface Tegel(Pixel ground, Pixel petals, Pixel corners);
Surface Planks(const Ramp& wood);
Surface Parquet(const Ramp& wood);
Surface Limewash(const Ramp& paint);
Surface Stripes(const Ramp& paint);
Surface Bricks(const Ramp& clay, Pixel mortar);
/// Plaited bamboo or pandan.
Surface Weave(const Ramp& cane);
Surface Boards(const Ramp& wood);
Surface Panels(const Ramp& wood, int height);
Surface Gingham(const Ramp& dye);
/// The four-petalled kawung batik.
Surface Batik(const Ramp& dye);

} // namespace Dovi::Art::City::Indoors
