#pragma once

#include "city/Place.h"

namespace Dovi::Art::City::Outdoor {

Place JalanPasar();
Place JalanKafe();
Place PusatKota();
Place Kampus();
Place Taman();

/// A road takes over any door that lies more than 16 pixels to one side of a hand-built area's middle, so each of
/// these has its one door in the very middle.
Place DepanStasiun();
Place DepanWarung();
Place HalamanKos();

} // namespace Dovi::Art::City::Outdoor
