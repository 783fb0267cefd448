#pragma once

#include "common/Canvas.h"
#include "people/sprites/Look.h"

namespace Dovi::Art::People {

/// A row for each of the eight facings, anticlockwise from south, and a column for each frame.
Canvas IdleSheet(const Look& look);
Canvas WalkSheet(const Look& look);

Canvas ReactionPose(const Look& look);

} // namespace Dovi::Art::People
