#include "city/rooms/Rooms.h"

namespace Dovi::Art::City {

std::vector<Place> Rooms() {
    return {};
}

} // namespace Dovi::Art::City
