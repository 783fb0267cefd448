#pragma once

#include "base/Math.h"

namespace Dovi::Player {

enum class FacingDirection { South, North, East, West, SouthEast, SouthWest, NorthEast, NorthWest };

/// The way that an input points; one too slight to tell leaves the facing as it is.
FacingDirection FacingFor(Vec2 input, FacingDirection current);

} // namespace Dovi::Player
