#pragma once

#include "story/kit/Materials.h"
#include "story/stage/Stage.h"

namespace Dovi::Art::Story {

void Table(Stage& stage, Vec3 foot, Vec3 size, const Material& top);
void Stool(Stage& stage, Vec3 foot, Pixel color);
/// With its back to the far side.
void Bench(Stage& stage, Vec3 foot, float length, float turn = 0);
/// A plank of jars, tins and packets, running to the right from `left`.
void StockedShelf(Stage& stage, Vec3 left, float length, float goodsScale = 1);
void Books(Stage& stage, Vec3 left, float length);
void BookPile(Stage& stage, Vec3 foot, int count);
void Jar(Stage& stage, Vec3 foot, float height, Pixel contents, Pixel lid);
void Bottle(Stage& stage, Vec3 foot, float height, Pixel contents, Pixel cap);
void Bowl(Stage& stage, Vec3 foot, float radius, const Material& material);
/// A heap of round things: fruit, eggs, fritters.
void Heap(Stage& stage, Vec3 foot, float radius, float pieceRadius, Pixel color);
void IcedTea(Stage& stage, Vec3 foot);
void CrackerTin(Stage& stage, Vec3 foot, Pixel color);
/// Strips of sachets hanging from a string.
void Sachets(Stage& stage, Vec3 from, Vec3 to, int strips);
void PendantLamp(Stage& stage, Vec3 at, float cord, float brightness, float reach = 3.5f);
/// A loose sheet lying flat.
void Paper(Stage& stage, Vec3 centre, float turn, Pixel heading, Pixel paper = Plaster[3]);

} // namespace Dovi::Art::Story
