/*
 * Holds the town's layout to what play needs: floors told apart, spots and doors within reach,
 * chapters that can be crossed, pictures present and phone pins that do not collide. WaysOf lists
 * how one map is left and entered. Connected follows those exits from area to area, while Reach
 * covers the pixels inside a single map. The tests share the one constant TheTown, so references
 * and pointers to its maps stay valid throughout.
 */
#include "model/content/AdventureContent.h"
#include "model/content/SideQuestContent.h"
#include "town-layout/Survey.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

namespace Dovi::Survey {
namespace {

using namespace Adventure;

// In units, so 28.8 pixels.
constexpr float ArmsLength = 0.9f;

// Decided by the roads alone: a map that is reached only through doors counts as indoors.
bool IsOutdoors(const Map& map) {
    return std::ranges::any_of(TheTown().Roads,
                               [&](const Road& road) { return road.West == map.Area || road.East == map.Area; });
}

/// Every trigger of a map, and every place where the player is set down in it.
struct Ways {
    std::vector<std::pair<std::string, Rect>> Out;
    std::vector<std::pair<std::string, Vec2>> In;
};

Ways WaysOf(const Map& map) {
    Ways ways{.In = {{"the phone", map.Spawn}}};
    for (const Door& door : map.Doors)
        ways.Out.emplace_back(door.To, door.Trigger);
    // A door's landing is in the pixels of the map it leads to, so the ways in are gathered from
    // the other maps' doors, not from this map's own.
    for (const Map& other : TheTown().Maps)
        for (const Door& door : other.Doors)
            if (door.To == map.Area)
                ways.In.emplace_back(other.Area, door.Landing);
    // The map at a road's west end is left through its east edge, and the other way round. For a
    // road from A to B, A gets a trigger and a landing at its right end, and B gets them at its
    // left.
    for (const Road& road : TheTown().Roads)
        if (const bool east = road.West == map.Area; east || road.East == map.Area) {
            const RoadEnd end = EndOfRoad(map, east);
            ways.Out.emplace_back(east ? road.East : road.West, end.Trigger);
            ways.In.emplace_back(east ? road.East : road.West, end.Landing);
        }
    return ways;
}

/// The chapter's areas that can be walked to from one of them, through the town's locked doors or not.
std::set<std::string> Connected(const AdventureChapter& chapter, const std::string& start, bool throughLocks) {
    std::set<std::string> found;
    for (std::vector<std::string> open{start}; !open.empty();) {
        const Map& map = TheTown()[open.back()];
        open.pop_back();
        // Areas outside the chapter are neither counted nor passed through. The failed insert
        // drops an area that was already visited, which is what ends the loop when roads and doors
        // lead in circles.
        if (!std::ranges::count(chapter.Areas, map.Area) || !found.insert(map.Area).second)
            continue;
        for (const auto& [to, trigger] : WaysOf(map).Out) {
            // An exit with no matching door is a road and is open. Without throughLocks, a city
            // map's door lets one pass only if it is labelled OUT, while the doors of hand-built
            // areas are open either way.
            const auto door = std::ranges::find(map.Doors, to, &Door::To);
            if (throughLocks || map.HandBuilt || door == map.Doors.end() || door->Label == "OUT")
                open.push_back(to);
        }
    }
    return found;
}

const Map* HomeOf(const std::string& resident) {
    const auto map =
        std::ranges::find_if(TheTown().Maps, [&](const Map& candidate) { return candidate.Find(resident); });
    // Null for a resident who is on no map.
    return map == TheTown().Maps.end() ? nullptr : &*map;
}

TEST(TownLayout, EveryFloorLiesWhereItCanBeSavedSortedAndToldFromItsNeighbours) {
    for (const Map& map : TheTown().Maps) {
        SCOPED_TRACE(map.Area);
        // Hand-built areas must end by x = 100, where ReadCity begins laying its maps, so the two
        // groups cannot overlap.
        EXPECT_LE(map.World.Max.x, map.HandBuilt ? 100 : 500);
        EXPECT_GE(map.World.Min.y, map.HandBuilt ? -60 : -66);
        EXPECT_LE(map.World.Max.y, 9);
        for (const Rect& floor : map.Walk)
            for (Vec2 corner : {floor.Min, floor.Max, {floor.Min.x, floor.Max.y}, {floor.Max.x, floor.Min.y}}) {
                // An area must be recognisable as the one whose centre is nearest. Checking the
                // four corners covers the whole floor, because the points nearer to one centre
                // than to the others form a convex region.
                const auto distance = [&](const Map& other) {
                    return Distance(other.World.Center(), map.ToWorld(corner));
                };
                EXPECT_EQ(std::ranges::min_element(TheTown().Maps, {}, distance)->Area, map.Area);
            }
    }
}

TEST(TownLayout, EverySpotDoorAndLandingCanBeWalkedToFromTheSpawn) {
    for (const Map& map : TheTown().Maps) {
        SCOPED_TRACE(map.Area);
        const Reach reach(map);
        const Ways ways = WaysOf(map);
        for (const Spot& spot : map.Spots) {
            // Arm's length instead of Includes, because Reach puts a blocker on each person and
            // their own spot can then not be stood on.
            EXPECT_TRUE(reach.ComesWithin(ArmsLength, spot.At)) << spot.Name;
            // Asked of the plain map, without the people as blockers; otherwise each person would
            // be in their own way.
            EXPECT_TRUE(!spot.Person || IsFree(map, spot.At)) << spot.Name << " has no room to stand";
        }
        for (const auto& [to, trigger] : ways.Out)
            EXPECT_TRUE(reach.Touches(trigger)) << "the way to " << to;
        for (const auto& [from, landing] : ways.In) {
            EXPECT_TRUE(reach.Includes(landing)) << "arriving from " << from;
            for (const auto& [to, trigger] : ways.Out)
                EXPECT_FALSE(Feet(landing).Overlaps(trigger)) << "arriving from " << from << " sets off for " << to;
        }
    }
}

TEST(TownLayout, TheOpeningWalkCrossesFreeFloor) {
    const Map& station = TheTown()[AdventureContent::Shared(1).Areas.front()];
    // Tests one pixel at a time from 0 to 163, since 5.1 units are 163.2 pixels, and stops at the
    // first that is blocked.
    for (float east = 0; east <= 5.1f * PixelsPerUnit; ++east)
        ASSERT_TRUE(IsFree(station, station.Spawn + Vec2(east, 0))) << east;
}

TEST(TownLayout, EveryResidentStandsOnceWhereTheirQuestsCanReachThem) {
    // Asserted rather than expected, because the checks below dereference HomeOf, which is null
    // for a resident on no map.
    for (const QuestNpc& resident : SideQuestContent::Npcs())
        ASSERT_EQ(std::ranges::count_if(TheTown().Maps, [&](const Map& map) { return map.Find(resident.Id); }), 1)
            << resident.Id;

    // These five are held to a named area, and that exempts them from the rule below that a
    // quest's target lives outdoors.
    const std::map<std::string, std::string> fixed{{"npc:mahfud", "Masjid Al-Amanah"},
                                                   {"npc:rini", "Idmaret"},
                                                   {"npc:bayu", "Kafe Senja"},
                                                   {"npc:kasur", "Kamar Dovi"},
                                                   {"npc:tini", "Jalan Pasar"}};
    for (const auto& [resident, area] : fixed)
        EXPECT_EQ(HomeOf(resident)->Area, area);
    for (const SideQuest& quest : SideQuestContent::All())
        for (const QuestStep& step : quest.Steps)
            EXPECT_TRUE(fixed.contains(step.Target) || IsOutdoors(*HomeOf(step.Target))) << step.Target;
}

TEST(TownLayout, EveryTaskHasItsTargetAndAnUnlockedWayThereFromAnywhere) {
    for (int number = 1; number <= AdventureContent::ChapterCount; ++number) {
        const AdventureChapter& chapter = AdventureContent::Shared(number);
        // Connected returns only areas of the chapter, so comparing the counts is enough to show
        // that none is cut off when locks are ignored.
        EXPECT_EQ(Connected(chapter, chapter.Areas[chapter.StartArea], true).size(), chapter.Areas.size());
        for (const AdventureTask& task : chapter.Tasks) {
            const Map& map = TheTown()[chapter.Areas[task.Area]];
            EXPECT_TRUE(std::ranges::any_of(map.Spots, [&](const Spot& spot) {
                const QuestNpc* resident = SideQuestContent::Npc(spot.Name);
                // City spots are named by resident id but tasks by the name shown to the player,
                // so an id is translated first. A spot that is no resident is compared by its own
                // name.
                return (resident ? resident->Name : spot.Name) == task.Target;
            })) << task.Id;
            // Locks count here, and each area is tried as a start, since a player may be anywhere
            // in the chapter when the task comes up.
            for (const std::string& start : chapter.Areas)
                EXPECT_TRUE(Connected(chapter, start, false).contains(map.Area)) << task.Id << " from " << start;
        }
    }
}

TEST(TownLayout, NoRoadTakesOverTheDoorOfAHandBuiltArea) {
    for (const Map& map : TheTown().Maps) {
        if (!map.HandBuilt || !IsOutdoors(map))
            continue;
        // Road triggers sit at the ends of the road band, so a door within 16 pixels of the
        // picture's middle keeps away from them.
        for (const Door& door : map.Doors)
            EXPECT_LE(std::abs(door.Trigger.Center().x - map.Size.x / 2), PixelsPerUnit / 2) << map.Area;
    }
}

TEST(TownLayout, EveryMapHasItsPictures) {
    // A room that has daylight may have a night picture of its own, but its lamps are painted in.
    const auto has = [](const Map& map, const char* suffix) {
        return std::filesystem::exists(DOVI_ASSETS "/" + map.Picture + suffix + ".png");
    };
    for (const Map& map : TheTown().Maps) {
        EXPECT_TRUE(has(map, "")) << map.Picture;
        EXPECT_TRUE(has(map, "_Malam") || !IsOutdoors(map)) << map.Picture;
        // Equality works both ways: an outdoor map must have a lamp picture and an indoor one must
        // not. The night picture above is required outdoors and merely allowed indoors.
        EXPECT_EQ(has(map, "_Lampu"), IsOutdoors(map)) << map.Picture;
    }
}

/// A pin with its label, in the reference pixels of the phone's screen, at the large text size.
std::array<Rect, 2> Shapes(const Pin& pin, bool here) {
    constexpr Vec2 MapSize{746, 425};
    constexpr float LetterWidth = 7.6f, HereLetters = 9;
    const Vec2 at = pin.At * MapSize;
    // The label for "Idmaret" is 7 × 7.6 + 22 = 75.2 wide, and 143.6 when the player is there and
    // nine more letters are added.
    const float width = (float(pin.Area.size()) + (here ? HereLetters : 0)) * LetterWidth + 22;
    // The label's centre is 30 from the pin's, which leaves 2 between the two boxes.
    return {Rect::FromCenter(at, {30, 30}), Rect::FromCenter(at + Vec2(0, pin.Up ? -30 : 30), {width, 26})};
}

TEST(TownLayout, EveryAreaHasAPinThatNoOtherCovers) {
    const std::vector<Pin>& pins = TheTown().Pins;
    for (const Map& map : TheTown().Maps)
        EXPECT_EQ(std::ranges::count(pins, map.Area, &Pin::Area), 1) << map.Area;
    // Pairs are tried in both orders, so each pin has its turn with the wider label. Addresses are
    // compared to skip a pin against itself.
    for (const Pin& here : pins)
        for (const Pin& other : pins)
            for (const Rect& first : Shapes(here, true))
                for (const Rect& second : Shapes(other, false))
                    EXPECT_TRUE(&here == &other || !first.Overlaps(second)) << here.Area << " and " << other.Area;
}

} // namespace
} // namespace Dovi::Survey
