#pragma once

#include "city/Place.h"

namespace Dovi::Art::City {

/// The east end of one area joins the west end of the other.
struct Road {
    std::string West, East;
};

struct Pin {
    std::string Area;
    Point At;
    bool LabelAbove = false;
};

struct PhoneMap {
    Canvas Picture;
    std::vector<Pin> Pins;
};

struct Town {
    std::vector<Place> Places;
    std::vector<Road> Roads;
    PhoneMap Map;
};

} // namespace Dovi::Art::City
