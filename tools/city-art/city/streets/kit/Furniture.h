#pragma once

#include "city/streets/kit/Brush.h"

namespace Dovi::Art::City::Outdoor {

Prop Bench(int width, const Ramp& paint = Teak);
/// A table whose top is 7 pixels deep, bare or under a cloth.
Prop Table(int width, const Ramp& paint = Teak, bool cloth = false);
Prop Parasol(const Ramp& first, const Ramp& second);
/// A round table for two under a parasol.
Prop CafeTable(const Ramp& paint);
/// A market stall, under a tarpaulin at night.
Prop Stall(int width, const Ramp& awning, const std::vector<Canvas>& wares, const Canvas& hanging);
/// A board on two legs, with a little roof if it has `tiles`.
Prop StandingBoard(const Canvas& face, int legs, const Ramp* tiles = nullptr);
/// A cork board's face, covered in papers.
Canvas PinBoard(Point size, std::string_view heading, const Ramp& paint);
/// The green and gold lantern post of a Javanese town centre.
Prop LampPost();
Prop UtilityPole(int height);
Prop Flagpole(int height);
/// A tall pennant on a bent bamboo.
Prop Umbul(const Ramp& paint);
Prop Clothesline(int width);
/// A low wall with a railing on it.
Prop Fence(int width, const Ramp& wall, const Ramp& bars);
Prop BambooFence(int width);
/// Little flags along a sagging string.
Prop Bunting(int width, std::span<const Ramp> paints);
Prop StringLights(int width);
/// An open, roofed platform to sit in.
Prop Pavilion(int width, const Ramp& tiles);
/// A mat on the ground with wares set out on it.
Canvas Spread(int width, const Ramp& mat, const std::vector<Canvas>& wares);

} // namespace Dovi::Art::City::Outdoor
