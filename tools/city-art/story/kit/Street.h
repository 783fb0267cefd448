#pragma once

#include "story/kit/Materials.h"
#include "story/stage/Stage.h"

namespace Dovi::Art::Story {

/// Ground as far as the horizon.
void Ground(Stage& stage, const Material& material);
/// A road along x between two depths, with its black-and-white kerbs.
void Road(Stage& stage, float near, float far);
/// A row of poles with sagging cables between them.
void PowerLine(Stage& stage, Vec3 from, Vec3 to, int poles);
void StreetLamp(Stage& stage, Vec3 foot, bool lit);
void Bunting(Stage& stage, Vec3 from, Vec3 to, float sag);
void FairyLights(Stage& stage, Vec3 from, Vec3 to, float sag);
void WashingLine(Stage& stage, Vec3 from, Vec3 to);
void Flagpole(Stage& stage, Vec3 foot, float height);
/// The tall bowed pennant put up for a feast day.
void Pennant(Stage& stage, Vec3 foot, Pixel color);
void Parasol(Stage& stage, Vec3 foot, Pixel color);
void ProduceBasket(Stage& stage, Vec3 foot, Pixel produce);
void MarketStall(Stage& stage, Vec3 foot, float turn, Pixel cloth);
/// A board on two posts.
void Signpost(Stage& stage, Vec3 centre, const Canvas& board);

} // namespace Dovi::Art::Story
