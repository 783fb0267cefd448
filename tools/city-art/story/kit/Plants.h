/*
 * Declares the plants with their shared leaf and blossom colours. Clear as a blossom means no
 * flowers, and sizes are in world units.
 */
#pragma once

#include "story/stage/Stage.h"

namespace Dovi::Art::Story {

inline constexpr Pixel DeepGreen = Hex(0x47904e);
inline constexpr Pixel FreshGreen = Hex(0x7cb84c);
// Foliage compares against this exact value to scatter fewer flowers, so another colour close to
// it flowers densely.
inline constexpr Pixel CempakaGold = Hex(0xffe9a0);
inline constexpr Pixel Bougainvillea = Hex(0xf0609c);
inline constexpr Pixel Flamboyant = Hex(0xf46a34);

/// A mass of leaves, with flowers if `blossom` is given.
void Foliage(Stage& stage, Vec3 centre, Vec3 radii, Pixel green = DeepGreen, Pixel blossom = Clear);
void Tree(Stage& stage, Vec3 foot, float height, Pixel green = DeepGreen, Pixel blossom = Clear);
void TreeLine(Stage& stage, Vec3 from, Vec3 to, int count, float height);
void CoconutPalm(Stage& stage, Vec3 foot, float height, float lean);
void BananaPlant(Stage& stage, Vec3 foot, float height);
// With a blossom it is a round bush; without one, a spray of fronds.
void PottedPlant(Stage& stage, Vec3 foot, float height, Pixel blossom = Clear);
void Hedge(Stage& stage, Vec3 from, Vec3 to, float height, Pixel blossom = Clear);
/// Tufts scattered about `centre`, some in flower.
void Tufts(Stage& stage, Vec3 centre, Vec2 spread, int count, float height, Pixel blossom = Clear);
void FallenLeaves(Stage& stage, Vec3 centre, Vec2 spread, int count, Pixel color);

} // namespace Dovi::Art::Story
