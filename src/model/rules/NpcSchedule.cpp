/*
 * Works out who is about from a hash of the resident's id, the day and a salt, with no stored
 * state. Each part of the day has its own roll; a daytime fallback and a last-resident pick then
 * fill the gaps that the rolls leave.
 */
#include "model/rules/NpcSchedule.h"

#include "base/Utf8.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace Dovi::Adventure::NpcSchedule {
namespace {

/// Percent, by part of the day.
constexpr std::array<std::uint32_t, 4> Chance = {75, 80, 55, 20};
// The rolls use salts 0 to 3 and the last-resident pick 50 to 53, so no two kinds of draw share a
// salt.
constexpr int DaytimeSalt = 99;
constexpr int LastResidentSalt = 50;

/// FNV-1a over the id's UTF-16 units, the day and the salt, scrambled so that its low bits are worth using.
std::uint32_t Hash(std::string_view id, int day, int salt) {
    std::uint32_t hash = 2166136261u;
    const auto mix = [&hash](std::uint32_t value) { hash = (hash ^ value) * 16777619u; };
    while (!id.empty()) {
        const char32_t codePoint = Utf8::Take(id);
        if (codePoint > 0xFFFF) {
            // Code points above 0xFFFF are mixed as a surrogate pair: U+1F600 goes in as 0xD83D,
            // then 0xDE00.
            mix(0xD800 + ((codePoint - 0x10000) >> 10));
            mix(0xDC00 + (codePoint & 0x3FF));
        } else {
            mix(codePoint);
        }
    }
    mix(day);
    mix(salt);
    hash = (hash ^ (hash >> 15)) * 2246822519u;
    return hash ^ (hash >> 13);
}

// The enum's order is both the salt and the index into Chance, so reordering DayPart would change
// the schedule.
bool Rolls(std::string_view npc, int day, DayPart part) {
    const int index = static_cast<int>(part);
    return Hash(npc, day, index) % 100 < Chance.at(index);
}

} // namespace

DayPart PartOf(int hour) {
    return hour < 6 ? DayPart::LarutMalam : hour < 12 ? DayPart::Pagi : hour < 18 ? DayPart::Siang : DayPart::Malam;
}

std::string Label(DayPart part) {
    switch (part) {
    case DayPart::Pagi: return "Pagi";
    case DayPart::Siang: return "Siang";
    case DayPart::Malam: return "Malam";
    default: return "Larut malam";
    }
}

bool Present(std::string_view npc, int day, DayPart part) {
    if (Rolls(npc, day, part))
        return true;
    // The choice does not depend on the part asked about, so when both daytime rolls fail, exactly
    // one of the two parts is filled.
    const DayPart fallback = Hash(npc, day, DaytimeSalt) % 2 == 0 ? DayPart::Pagi : DayPart::Siang;
    return part == fallback && !Rolls(npc, day, DayPart::Pagi) && !Rolls(npc, day, DayPart::Siang);
}

std::set<std::string> PresentIn(std::span<const std::string> residents, int day, DayPart part) {
    std::set<std::string> present;
    for (const std::string& npc : residents)
        if (Present(npc, day, part))
            present.insert(npc);
    if (present.empty() && !residents.empty()) {
        // The id breaks equal hashes, so the pick does not depend on the order of the residents.
        const auto rank = [&](std::string_view npc) {
            return std::pair(Hash(npc, day, static_cast<int>(part) + LastResidentSalt), npc);
        };
        present.insert(*std::min_element(residents.begin(), residents.end(),
                                         [&](std::string_view a, std::string_view b) { return rank(a) < rank(b); }));
    }
    return present;
}

} // namespace Dovi::Adventure::NpcSchedule
