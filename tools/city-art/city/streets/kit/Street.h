#pragma once

#include "city/Place.h"
#include "city/streets/kit/Backdrop.h"
#include "city/streets/kit/Clutter.h"
#include "city/streets/kit/Facades.h"
#include "city/streets/kit/Furniture.h"
#include "city/streets/kit/Plants.h"
#include "city/streets/kit/Roofs.h"
#include "city/streets/kit/Vehicles.h"

namespace Dovi::Art::City::Outdoor {

/// The row on which buildings stand. The camera shows 120 rows above the player, so none needs to be taller.
inline constexpr int Frontage = 128;
/// The rows of the two kerbs, and the last row of the far pavement.
inline constexpr int NearKerb = 178, FarKerb = 236, Verge = 256;

/// A place with the sky and the kampung behind its frontage, and the volcano's peak over column `peak`.
Place UnderTheVolcano(Layout layout, int peak);

/// Asphalt from row `top` to row `bottom`, between black and white kerbs.
void LayRoad(Place& place, int top, int bottom);
/// A road between two pavements, all of it floor.
void LayStreet(Place& place, const Ramp& paving);
void LayCrossing(Place& place, int x, int top = NearKerb, int bottom = FarKerb);
/// A round patch of paving with a border.
void LayCircle(Place& place, Box box, const Ramp& paving);

/// The town's flower, set into the paving.
void InlayFlower(Place& place, Point center, int radius);
/// A paved way with edging stones.
void LayPath(Place& place, Box box, const Ramp& paving);
void LayLawn(Place& place, Box box);
/// A puddle with the sky in it.
void LayPuddle(Place& place, Box box);
/// The shade of a tree that stands outside the picture.
void Dapple(Place& place, Box box);
/// Treetops along the bottom of the picture, from one column to another.
void Thicket(Place& place, int left, int right, int top);

/// Stands a building on the frontage from column `left`, with its shadow.
void Build(Place& place, const Prop& building, int left);
/// A way in at column `x` of the frontage, with a step, a mat and a light.
void Entrance(Place& place, int x, std::string area, std::string label = "MASUK");

/// Stands a small thing on the floor with its shadow.
void SetDown(Place& place, const Canvas& thing, Point foot);
/// A tree so near the frontage that only its trunk is in the way.
void Plant(Place& place, const Prop& tree, Point foot);
void PutLamp(Place& place, Point foot);
/// Poles along the frontage at these columns, with lamps, and cables from end to end of the street.
void RunCables(Place& place, const std::vector<int>& columns);

} // namespace Dovi::Art::City::Outdoor
