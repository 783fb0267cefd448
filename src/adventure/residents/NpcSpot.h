#pragma once

#include "engine/Engine.h"

namespace Dovi::Adventure {

/// The nearest place to `desired` with floor and room for a person's feet; none when all around it is taken.
std::optional<Vec2> TryFindNpcSpot(Vec2 desired);

} // namespace Dovi::Adventure
