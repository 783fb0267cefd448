#pragma once

#include "city/Town.h"

namespace Dovi::Art::City {

/// Everything outdoors: the town's five streets and the three hand-built yards.
std::vector<Place> Streets();
std::vector<Road> Roads();
PhoneMap DrawPhoneMap();

} // namespace Dovi::Art::City
