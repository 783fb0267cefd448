#pragma once

#include <set>
#include <span>
#include <string>
#include <string_view>

namespace Dovi::Adventure {

enum class DayPart { Pagi, Siang, Malam, LarutMalam };

/// Who is about, and when. It looks like chance, yet is the same on every run and needs no saving.
namespace NpcSchedule {

DayPart PartOf(int hour);
std::string Label(DayPart part);

/// Everyone is about in the morning or at midday, if not both.
bool Present(std::string_view npc, int day, DayPart part);

/// Those of the residents who are present; never nobody, unless there are none to choose from.
std::set<std::string> PresentIn(std::span<const std::string> residents, int day, DayPart part);

} // namespace NpcSchedule
} // namespace Dovi::Adventure
