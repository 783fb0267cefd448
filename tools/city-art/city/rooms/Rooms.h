#pragma once

#include "city/Place.h"

namespace Dovi::Art::City {

/// Every interior: the town's fifteen and the four hand-built ones.
std::vector<Place> Rooms();

namespace Indoors {

Place StationHall();
Place Warung();
Place DimasRoom();
Place BoardingHouse();
Place CampusLobby();
Place Classroom();
Place StaffRoom();
Place Washroom();
Place Church();
Place Clinic();
Place Minimarket();
Place TutoringCenter();
Place ChickenShop();
Place Mosque();
Place BeautyShop();
Place Bank();
Place Idmaret();
Place Cafe();
Place DoviRoom();

} // namespace Indoors

} // namespace Dovi::Art::City
