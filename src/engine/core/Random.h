#pragma once

#include <cstdint>

/// One sequence for the whole game, the same on every platform for the same seed.
namespace Dovi::Engine::Random {

void Seed(std::uint32_t seed);

/// From 0 up to 1.
float Value();
float Range(float least, float most);

} // namespace Dovi::Engine::Random
