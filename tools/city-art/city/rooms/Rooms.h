#pragma once

#include "city/Place.h"

namespace Dovi::Art::City {

/// Every interior: the town's fifteen and the four hand-built ones.
std::vector<Place> Rooms();

} // namespace Dovi::Art::City
