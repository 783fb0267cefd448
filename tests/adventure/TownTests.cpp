/*
 * Builds the city from a layout, joins it to the first chapter's hand-built areas and checks the
 * doors, landings and points that result. Some tests call CityWorld directly with a small or
 * unreadable layout. The others alter the fixture's Layout, place their own objects and then call
 * Link, which builds the areas, the session and the links in that order, so whatever a test
 * changes must be in place before Link.
 */
#include "adventure/town/Roads.h"
#include "scenes/chapters/HandBuiltArea.h"
#include "support/ChapterTest.h"

namespace Dovi::Adventure {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using World::SceneDoor;

/// Two maps of 10 x 5 units, with a city area missing between them.
constexpr char SmallTown[] = R"({"tile": 16, "ppu": 32, "maps": [
    {"area": "Jalan Pasar", "width": 20, "height": 10, "spawnX": 160, "spawnY": 80,
     "walk": [{"x": 0, "y": 32, "w": 320, "h": 96}], "blocks": [{"x": 40, "y": 78, "w": 10, "h": 4}],
     "doors": [{"label": "MASUK", "area": "Pusat Kota", "x": 64, "y": 32, "tx": 32, "ty": 160},
               {"label": "MASUK", "area": "FFC", "x": 96, "y": 32}]},
    {"area": "Pusat Kota", "width": 20, "height": 10,
     "doors": [{"label": "OUT", "area": "Jalan Pasar", "x": 32, "y": 128}]},
    {"area": "Atlantis", "width": 20, "height": 10, "doors": [{"area": "Jalan Pasar"}]}]})";

/// The first chapter's own areas with nobody in them, to be joined to a layout that the test has altered.
class Town : public testing::Test {
protected:
    // TakeLog empties the log, so a test that expects messages has to take them itself before it
    // ends.
    ~Town() override { EXPECT_THAT(Device.TakeLog(), IsEmpty()); }

    void Link(std::string_view savedArea = "Dalam stasiun") {
        std::vector<Vec2> centers, spawns;
        const AdventureChapter& content = AdventureContent::Shared(1);
        for (int area = 0; area < AdventureContent::SceneAreaCount(content); ++area) {
            const Authored::HandBuiltArea place(content.Areas[std::size_t(area)]);
            place.Build();
            place.BuildDoors();
            centers.push_back(place.Center());
            spawns.push_back(place.Spawn());
        }
        Session.emplace(GameObject::Create("Owner").AddComponent<AdventurePoint>(), AdventureState{.HasPosition = true},
                        centers, spawns);
        // The area can be set only once the session exists, since the session turns names into
        // indices. It must be set before TownLinks, which moves it on if that area is retired.
        Session->State.Area = Session->AreaIndex(savedArea);
        Links.emplace(*Session, &Layout);
    }

    /// "Where it leads: what it asks", for each active door that stands in the area.
    std::vector<std::string> DoorsOf(std::string_view area) const {
        std::vector<std::string> doors;
        for (const SceneDoor* door : Scenes::FindAll<SceneDoor>())
            if (AreaAt(door->Owner()) == area)
                doors.push_back(AreaAt(*door->Destination()) + ": " + door->ConfirmMessage());
        std::sort(doors.begin(), doors.end());
        return doors;
    }

    std::string AreaAt(const GameObject& object) const { return Session->AreaName(Session->AreaOf(object.Position())); }

    static AdventurePoint& AddPoint(const std::string& target, Vec2 position) {
        auto& point = GameObject::Create(target, position).AddChild("Point").AddComponent<AdventurePoint>();
        point.Target = target;
        return point;
    }

    // Members are destroyed from the last to the first, so Links goes before the session and the
    // layout it was given, and the device before its store.
    MemoryPreferenceStore Store;
    Drive::VirtualDevice Device{Store};
    CityWorld::Spec Layout = *CityWorld::Load();
    std::optional<ChapterSession> Session;
    std::optional<TownLinks> Links;
};

TEST_F(Town, IsBuiltFromTheMapsThatExist) {
    const CityWorld::Built city = CityWorld::Build(&(Layout = CityWorld::Parse(SmallTown).value()));

    // A map is 320 pixels wide, 10 units at 32 pixels each, and the two centres lie 18 units
    // apart. The area without a map keeps its place in the list with a centre of zero, so the
    // indices still match the city areas.
    EXPECT_EQ(city.Centers[0], Vec2(105, -63.5f));
    EXPECT_EQ(city.Centers[1], Vec2(0));
    EXPECT_EQ(city.Centers[2], Vec2(123, -63.5f));

    // A blocker lies on the spawn's row in the west, so that landing is the nearest free row below it.
    const CityWorld::MapFrame& market = city.Worlds.at("Jalan Pasar");
    // The blocker covers x 40 to 50 and y 78 to 82, so the west landing leaves row 80 for row 92.
    // The east one is also 46 pixels from its edge (320 - 46 = 274) and stays on the row.
    EXPECT_EQ(city.WestEdges.at("Jalan Pasar").Landing, market(46, 92));
    EXPECT_EQ(city.EastEdges.at("Jalan Pasar").Landing, market(274, 80));
    EXPECT_EQ(city.WestEdges.count("Pusat Kota"), 0);

    const auto doors = Scenes::FindAll<SceneDoor>();
    ASSERT_EQ(doors.size(), 2);
    EXPECT_EQ(city.Entrances.size(), 3);
    // Pixel (32, 160) is 1 unit from the left edge and on the bottom edge: 123 - 5 + 1 = 119 and
    // -63.5 - 2.5 = -66.
    EXPECT_EQ(doors[0]->Destination()->Position(), Vec2(119, -66));
    EXPECT_TRUE(doors[0]->EntersBuilding());
    EXPECT_FALSE(doors[1]->EntersBuilding());
    EXPECT_EQ(doors[1]->ConfirmMessage(), "Keluar ke Jalan Pasar?");

    const auto log = Device.TakeLog();
    EXPECT_THAT(log, testing::Contains(HasSubstr("Map kota hilang di city.json: Jalan Kafe")));
    EXPECT_THAT(log, testing::Contains(HasSubstr("Pintu Jalan Pasar → FFC")));
}

TEST_F(Town, IsEmptyWithoutAReadableLayout) {
    for (const char* text : {"", "[", R"({"ppu": 0})", R"({"ppu": 32, "maps": 7})"})
        EXPECT_FALSE(CityWorld::Parse(text)) << text;
    // Without a layout each city area still gets a centre. The single message shows that Parse
    // turns down the texts above without logging.
    EXPECT_EQ(CityWorld::Build(nullptr).Centers.size(), AdventureContent::CityAreas.size());
    EXPECT_THAT(Device.TakeLog(), ElementsAre(HasSubstr("city.json tidak ditemukan")));
}

TEST_F(Town, RoadsReuseASideDoorAndSkipAnAreaThatTheChapterLacks) {
    Layout.roads = {{"Depan stasiun", "Depan warung"}, {"Halaman kos", "Depan warung"}};
    const Vec2 gate = Authored::HandBuiltArea("Depan stasiun").Center() + Vec2(6, 0);
    // The door has to stand before Link for the road to take it over. Exactly two doors are
    // expected in the area afterwards, so a second one for the road would fail the test.
    SceneDoor& door = CityWorld::AddDoorTrigger(GameObject::Create("Gate"), "Gate", gate);
    Link();

    EXPECT_EQ(door.ConfirmMessage(), "Jalan ke Depan warung?");
    EXPECT_THAT(DoorsOf("Depan stasiun"),
                ElementsAre("Dalam stasiun: Masuk ke Dalam stasiun?", "Depan warung: Jalan ke Depan warung?"));
    EXPECT_THAT(DoorsOf("Depan warung"),
                ElementsAre(HasSubstr("Dalam Warung Bu Siti"), "Depan stasiun: Jalan ke Depan stasiun?"));
    EXPECT_EQ(Scenes::FindByName("Road landing Depan stasiun")->Position(), gate - Vec2(1.5f, 0));
}

TEST_F(Town, AStreetTakesOverTheRoomAndThePointsOfARetiredArea) {
    Layout.sceneDoors = {{.map = "Jalan Kafe", .area = "Dalam Warung Bu Siti", .label = "WARUNG", .x = 300, .y = 99},
                         {.map = "Jalan Kafe", .area = "Kamar Dimas"}};
    // Points of the retired area move to the new one if they are named in keep; the others are
    // switched off.
    Layout.retired = {{.area = "Depan warung", .to = "Jalan Kafe", .x = 320, .y = 200, .keep = {"Kept"}}};
    Layout.hiddenProps = {"Old sign"};
    const Vec2 front = Authored::HandBuiltArea("Depan warung").Center();
    AdventurePoint &kept = AddPoint("Kept", front), &dropped = AddPoint("Dropped", front);
    GameObject& sign = GameObject::Create("Street").AddChild("Old sign");
    Link("Depan warung");

    EXPECT_THAT(DoorsOf("Dalam Warung Bu Siti"), ElementsAre("Jalan Kafe: Keluar ke Jalan Kafe?"));
    EXPECT_THAT(DoorsOf("Jalan Kafe"), testing::Contains("Dalam Warung Bu Siti: Masuk ke Dalam Warung Bu Siti?"));
    EXPECT_THAT(DoorsOf("Jalan Pasar"), testing::Each(testing::Not(HasSubstr("Depan warung"))));

    const int heir = Session->AreaIndex("Jalan Kafe");
    EXPECT_EQ(kept.Owner().Position(), Links->City().Worlds.at("Jalan Kafe")(320, 200));
    EXPECT_EQ(kept.Area, heir);
    EXPECT_TRUE(kept.Owner().IsActive());
    EXPECT_FALSE(dropped.Owner().IsActive());
    EXPECT_FALSE(sign.IsActive());
    EXPECT_FALSE(Scenes::FindByName("Map Depan warung"));
    EXPECT_EQ(Session->State.Area, heir);
    // The saved coordinates belong to the retired area, so they are given up along with it.
    EXPECT_FALSE(Session->State.HasPosition);
}

} // namespace
} // namespace Dovi::Adventure
