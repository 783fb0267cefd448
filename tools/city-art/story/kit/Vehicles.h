#pragma once

#include "story/stage/Stage.h"

// Each faces left when it is not turned.
namespace Dovi::Art::Story {

void Motorbike(Stage& stage, Vec3 foot, float turn, Pixel color);
void Angkot(Stage& stage, Vec3 foot, float turn);
void BaksoCart(Stage& stage, Vec3 foot, float turn);
/// `nose` is on the rails, under the front of the engine.
void Train(Stage& stage, Vec3 nose, float turn, int carriages, bool lit = false);
void Track(Stage& stage, Vec3 start, float turn, float length);

} // namespace Dovi::Art::Story
