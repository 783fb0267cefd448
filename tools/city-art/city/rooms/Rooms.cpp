/*
 * Builds every interior afresh on each call. A room declared in Rooms.h joins the result only when
 * its function is also listed here.
 */
#include "city/rooms/Rooms.h"

namespace Dovi::Art::City {

std::vector<Place> Rooms() {
    using namespace Indoors;
    return {StationHall(), Warung(), DimasRoom(), BoardingHouse(), CampusLobby(),    Classroom(),   StaffRoom(),
            Washroom(),    Church(), Clinic(),    Minimarket(),    TutoringCenter(), ChickenShop(), Mosque(),
            BeautyShop(),  Bank(),   Idmaret(),   Cafe(),          DoviRoom()};
}

} // namespace Dovi::Art::City
