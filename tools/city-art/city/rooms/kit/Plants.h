/*
 * Declares plants that come back as finished pictures, potted in clay or enamel unless the caller
 * passes another ramp.
 */
#pragma once

#include "city/rooms/kit/Assembly.h"

namespace Dovi::Art::City::Indoors {

Canvas Palm(const Ramp& pot = Clay);
/// A broad-leaved, pink-veined aglaonema.
Canvas LeafyPlant(const Ramp& pot = Clay);
Canvas SnakePlant(const Ramp& pot = Enamel);
Canvas HangingPlant();
Canvas Seedling();
Canvas Flowers(const Ramp& petals);

} // namespace Dovi::Art::City::Indoors
