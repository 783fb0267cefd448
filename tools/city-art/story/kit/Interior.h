#pragma once

#include "story/kit/Materials.h"
#include "story/stage/Stage.h"

// A wall runs to the right from the origin and is seen from the near side.
namespace Dovi::Art::Story {

struct Opening {
    Vec2 From, To;
    /// Upright bars across it; a doorway has none.
    int Bars = 0;
};

/// `openings` go from left to right. The lowest metre is faced with `dado`.
void InnerWall(Stage& stage, Vec2 size, const std::vector<Opening>& openings, const Material& upper,
               const Material& dado);
void RafteredCeiling(Stage& stage, Vec2 from, Vec2 to, float height);
void CeilingFan(Stage& stage, Vec3 hub);
/// Gathered cloth hanging down and to the right of `top`.
void Curtain(Stage& stage, Vec3 top, Vec2 size, Pixel color);
/// Curls of steam painted over a finished picture.
void Steam(Canvas& picture, Point foot, int width, int height);

} // namespace Dovi::Art::Story
