#include "city/streets/Streets.h"

#include "city/streets/Places.h"

namespace Dovi::Art::City {

std::vector<Place> Streets() {
    using namespace Outdoor;
    return {JalanPasar(), JalanKafe(), PusatKota(), Kampus(), Taman(), DepanStasiun(), DepanWarung(), HalamanKos()};
}

std::vector<Road> Roads() {
    // A chapter has the warung or the boarding house, never both, so they share Jalan Pasar's west end.
    return {{"Depan stasiun", "Depan warung"},  {"Depan warung", "Jalan Pasar"}, {"Halaman kos", "Jalan Pasar"},
            {"Jalan Pasar", "Jalan Kafe"},      {"Jalan Kafe", "Pusat Kota"},    {"Pusat Kota", "Kampus Cempaka"},
            {"Kampus Cempaka", "Taman Cempaka"}};
}

} // namespace Dovi::Art::City
