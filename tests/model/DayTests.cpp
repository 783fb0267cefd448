/*
 * Pins the daylight colours at chosen hours and the timetable that decides which residents are
 * about. Presence is asked for by id, day and part of day alone, so the same question has to give
 * the same answer each time.
 */
#include "model/content/SideQuestContent.h"
#include "model/rules/DayLight.h"
#include "model/rules/NpcSchedule.h"

#include <gmock/gmock.h>

namespace Dovi::Adventure {
namespace {

using enum DayPart;

// Adds up the differences of the three channels and allows less than 1e-4 in total, since blended
// floats seldom match exactly. Alpha is not compared.
MATCHER_P3(IsLight, r, g, b, "") {
    return std::abs(arg.R - r) + std::abs(arg.G - g) + std::abs(arg.B - b) < 1e-4;
}

TEST(DayLight, BlendsRoundTheClockAndLampsLightTheRooms) {
    EXPECT_THAT(DayLight::Outdoor(5.25f), IsLight(0.65, 0.58, 0.64));
    EXPECT_THAT(DayLight::Outdoor(24), IsLight(0.34, 0.38, 0.62));
    // Hours wrap round the clock in both directions: -1 is 23 here, and 36 below is noon.
    EXPECT_EQ(DayLight::Outdoor(-1), DayLight::Outdoor(23));
    EXPECT_EQ(DayLight::Indoor(36), Colors::White);
    // Rooms stay brighter than the street at midnight: red is 0.8548 here against 0.34 outdoors at
    // hour 24.
    EXPECT_THAT(DayLight::Indoor(0), IsLight(0.8548, 0.809, 0.7604));
    // Night includes 19 and ends just before 6, so both edges are tried from either side.
    EXPECT_TRUE(DayLight::IsNight(5.99f) && DayLight::IsNight(19));
    EXPECT_FALSE(DayLight::IsNight(6) || DayLight::IsNight(18.99f));
}

TEST(NpcSchedule, DividesTheDayIntoFour) {
    for (const auto& [hour, label] :
         {std::pair{5, "Larut malam"}, {6, "Pagi"}, {11, "Pagi"}, {12, "Siang"}, {17, "Siang"}, {18, "Malam"}})
        EXPECT_EQ(NpcSchedule::Label(NpcSchedule::PartOf(hour)), label) << hour;
}

TEST(NpcSchedule, IsTheSameOnEveryMachine) {
    // The numeric value of a DayPart picks the row, so reordering that enum breaks the test.
    // Character n stands for day n: the first row has a dot in fifth place, so the resident is
    // away on day 5.
    const char* const months[] = {"####.#####.########.#####.###.", "#.###.#####.##.#.#########.###",
                                  ".#######.##.#.###.#....##..#.#", "..##........#.............#..."};
    for (const DayPart part : {Pagi, Siang, Malam, LarutMalam}) {
        std::string month;
        for (int day = 1; day <= 30; ++day)
            month += NpcSchedule::Present("npc:kirana", day, part) ? '#' : '.';
        EXPECT_EQ(month, months[static_cast<int>(part)]);
    }
}

TEST(NpcSchedule, NobodyIsAwayAllDayAndNoPlaceIsLeftEmpty) {
    const std::vector<std::string> pair = {"npc:tara", "npc:bima"};
    for (int day = 1; day <= 30; ++day) {
        for (const QuestNpc& npc : SideQuestContent::Npcs())
            EXPECT_TRUE(NpcSchedule::Present(npc.Id, day, Pagi) || NpcSchedule::Present(npc.Id, day, Siang));
        // When neither of the two is present, PresentIn must still return one of them. The
        // expected size is therefore 2 if both are there and 1 otherwise, never 0.
        const bool both =
            NpcSchedule::Present(pair[0], day, LarutMalam) && NpcSchedule::Present(pair[1], day, LarutMalam);
        EXPECT_EQ(NpcSchedule::PresentIn(pair, day, LarutMalam).size(), both ? 2u : 1u);
    }
    EXPECT_TRUE(NpcSchedule::PresentIn({}, 1, Pagi).empty());
}

} // namespace
} // namespace Dovi::Adventure
