#pragma once

#include "model/content/AdventureChapter.h"

#include <array>

namespace Dovi::Adventure::AdventureContent {

inline constexpr int ChapterCount = 5;

/// Saved games refer to areas by position, so this order must never change.
inline const std::array<std::string, 20> CityAreas = {
    "Jalan Pasar",        "Jalan Kafe",
    "Pusat Kota",         "Kampus Cempaka",
    "Taman Cempaka",      "Lobi Kampus",
    "Kelas Ekonomi",      "Ruang Dosen",
    "Toilet Kampus",      "Gereja Kasih Sejati",
    "Puskesmas Cempaka",  "Minimarket 24",
    "GG Learning Center", "FFC",
    "Masjid Al-Amanah",   "Toko Glow",
    "Bank Syariah",       "Idmaret",
    "Kafe Senja",         "Kamar Dovi",
};

/// A chapter of the caller's own. A number outside 1 to 5 gets the last chapter's content under that number.
AdventureChapter Get(int number);

/// The same content built once, for those who only read. The number is limited to 1 to 5.
const AdventureChapter& Shared(int number);

int SceneAreaCount(const AdventureChapter& chapter);

/// "c2.encounter".
std::string EncounterId(int chapter);

} // namespace Dovi::Adventure::AdventureContent
