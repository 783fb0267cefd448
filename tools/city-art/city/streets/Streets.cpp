#include "city/streets/Streets.h"

namespace Dovi::Art::City {

std::vector<Place> Streets() {
    return {};
}

std::vector<Road> Roads() {
    // A chapter has the warung or the boarding house, never both, so they share Jalan Pasar's west end.
    return {{"Depan stasiun", "Depan warung"},  {"Depan warung", "Jalan Pasar"}, {"Halaman kos", "Jalan Pasar"},
            {"Jalan Pasar", "Jalan Kafe"},      {"Jalan Kafe", "Pusat Kota"},    {"Pusat Kota", "Kampus Cempaka"},
            {"Kampus Cempaka", "Taman Cempaka"}};
}

PhoneMap DrawPhoneMap() {
    return {Canvas(400, 200, Leaf[2]), {}};
}

} // namespace Dovi::Art::City
