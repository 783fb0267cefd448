/*
 * Turns the list of roads into walk-through doors between neighbouring areas. For each road the
 * two facing sides are worked out first: a town map brings its own edge, a hand-built area offers
 * a door that stands on that side, or else the end of its floor. Only when both sides exist is
 * each linked to the other's landing, by re-aiming its door or by adding a trigger with a label.
 * The labels go back to the caller, tagged with their area. The door searches are shared with the
 * code that joins town and scene.
 */
#include "adventure/town/Roads.h"

#include "adventure/points/WorldLabel.h"
#include "framework/floor/WalkableArea.h"
#include "interface/kit/PixelSkin.h"

namespace Dovi::Adventure {
namespace {

using CityWorld::RoadEdge;
using World::SceneDoor;

// How far inside the foot of a door an arrival is set down, so that they do not stand on the
// trigger that leads back.
constexpr float LandingInset = 1.5f;

struct RoadSide {
    std::string Area;
    RoadEdge Edge;

    /// A door that is there already and serves as this side's.
    SceneDoor* Door = nullptr;
};

// The sign that lets one formula serve both sides: x grows outwards in the east and shrinks in the
// west.
float Outwards(bool east) {
    return east ? 1 : -1;
}

/// The end of a hand-built area's floor.
std::optional<RoadEdge> TrySceneEdge(const ChapterSession& session, int area, bool east) {
    // A floor belongs to the area that its collider's centre lies in. Without a floor there is no
    // edge, and the road is left out.
    std::vector<Rect> boxes;
    for (World::WalkableArea* floor : World::WalkableArea::ActiveAreas())
        if (const Collider* collider = floor->AreaCollider();
            collider && session.AreaOf(collider->Bounds().Center()) == area)
            boxes.push_back(collider->Bounds());
    if (boxes.empty())
        return std::nullopt;

    // Mirrored in the west, so that a larger value is farther out on both sides: a west end at x =
    // -8 reaches 8.
    const auto reach = [east](const Rect& box) { return east ? box.Max.x : -box.Min.x; };
    const float outer =
        reach(*std::max_element(boxes.begin(), boxes.end(), [&](auto& a, auto& b) { return reach(a) < reach(b); }));
    // Keeps the floors that end less than one unit short of the outermost. With reaches of 10, 9.4
    // and 7 the first two stay. The outermost itself differs by 0, so the list cannot become
    // empty.
    std::erase_if(boxes, [&](const Rect& box) { return outer - reach(box) >= 1; });

    // The union gives the trigger its height, but its centre may fall in a gap between floors. The
    // landing therefore takes its height from the largest single floor.
    Rect band = boxes.front(), largest = band;
    for (const Rect& box : boxes) {
        band = band.Union(box);
        if (box.Width() * box.Height() > largest.Width() * largest.Height())
            largest = box;
    }
    // With an outer reach of 10 in the east, the foot is at 9.65 and the landing at 8.15. A reach
    // of 8 in the west gives -7.65 and -6.15.
    const float footX = (outer - 0.35f) * Outwards(east);
    return RoadEdge{
        {footX, band.Center().y}, {footX - LandingInset * Outwards(east), largest.Center().y}, {0.5f, band.Height()}};
}

std::optional<RoadSide> TryRoadSide(const ChapterSession& session, const CityWorld::Built& city,
                                    const std::string& name, bool east) {
    const int area = session.AreaIndex(name);
    if (area < 0)
        return std::nullopt;
    const auto& edges = east ? city.EastEdges : city.WestEdges;
    if (const auto edge = edges.find(name); edge != edges.end())
        return RoadSide{name, edge->second};
    // No trigger size is given here, because LinkRoad reads it only when it has to make the door.
    if (SceneDoor* door = SideDoor(session, area, east)) {
        const Vec2 foot = door->Owner().Position();
        return RoadSide{name, {foot, foot - Vec2(LandingInset * Outwards(east), 0)}, door};
    }
    const auto edge = TrySceneEdge(session, area, east);
    return edge ? std::optional(RoadSide{name, *edge}) : std::nullopt;
}

// Gives a label only for a door made here. A door that was there already is just given its new
// destination and question.
std::optional<RoadLabel> LinkRoad(GameObject& root, const RoadSide& side, const RoadSide& beyond, bool east) {
    SceneDoor* door = side.Door;
    std::optional<RoadLabel> named;
    if (!door) {
        door =
            &CityWorld::AddDoorTrigger(root, "Road " + side.Area + " → " + beyond.Area, side.Edge.Foot, side.Edge.Size);

        // The camera stops at the map's edge, so the label ends short of it, whatever its length. It lies on the road
        // below whoever comes in this way, clear of the use button in the east, or over their head above the pad in
        // the west; where the HUD hides that, it takes the other place.
        constexpr float WestInset = 1, EastInset = 2, BelowFeet = -0.4f, OverHead = 1.5f;
        WorldText& label =
            WorldLabel(door->Owner(), (east ? "Kanan · " : "Kiri · ") + beyond.Area, 0, 0.42f, UI::PixelSkin::Cream);
        // The text grows inwards from its outer end: leftwards from x = -2 in the east, rightwards
        // from x = 1 in the west.
        label.Pivot.x = east ? 1 : 0;
        const float x = -(east ? EastInset : WestInset) * Outwards(east);
        // The label's place is relative to the door, which stands at the foot. With the foot at y
        // = 2 and the landing at 1.5 this is -0.5, so the places are at -0.9 and 1.
        const float landing = side.Edge.Landing.y - side.Edge.Foot.y;
        const Vec2 below{x, landing + BelowFeet}, over{x, landing + OverHead};
        named = RoadLabel{label, east ? below : over, east ? over : below};
        label.Owner().SetLocalPosition(named->Preferred);
    }
    door->Configure(&CityWorld::AddMark(root, "Road landing " + beyond.Area, beyond.Edge.Landing),
                    "Jalan ke " + beyond.Area + "?", false);
    return named;
}

} // namespace

SceneDoor* InwardDoor(const ChapterSession& session, int area) {
    for (SceneDoor* door : Scenes::FindAll<SceneDoor>())
        if (door->Destination() && session.AreaOf(door->Destination()->Position()) == area &&
            session.AreaOf(door->Owner().Position()) != area)
            return door;
    return nullptr;
}

// With a side given, the area must be a valid index into the centres. A door has to lie more than
// 0.5 beyond the centre to count: around a centre at x = 20, one at 20.3 is on neither side and
// one at 24 is in the east.
SceneDoor* SideDoor(const ChapterSession& session, int area, std::optional<bool> east) {
    SceneDoor* outermost = nullptr;
    float farthest = 0.5f;
    for (SceneDoor* door : Scenes::FindAll<SceneDoor>()) {
        const Vec2 position = door->Owner().Position();
        if (session.AreaOf(position) != area)
            continue;
        if (!east)
            return door;
        if (const float out = (position.x - session.Centers[std::size_t(area)].x) * Outwards(*east); out > farthest) {
            outermost = door;
            farthest = out;
        }
    }
    return outermost;
}

std::vector<RoadLabel> BuildRoadDoors(const ChapterSession& session, const CityWorld::Built& city,
                                      const std::vector<CityWorld::Road>& roads) {
    GameObject& root = GameObject::Create("Jalur jalan kaki");
    std::vector<RoadLabel> labels;
    for (const CityWorld::Road& road : roads) {
        // The flags are crossed because the western area is left through its east side, and the
        // eastern one through its west side.
        const auto west = TryRoadSide(session, city, road.west, true),
                   east = TryRoadSide(session, city, road.east, false);
        if (west && east)
            for (auto [label, side] : {std::pair(LinkRoad(root, *west, *east, true), &*west),
                                       std::pair(LinkRoad(root, *east, *west, false), &*east)})
                if (label) {
                    // The area the label stands in, not the one it names, since labels are placed
                    // for the area the player is in.
                    label->Area = session.AreaIndex(side->Area);
                    labels.push_back(*label);
                }
    }
    return labels;
}

} // namespace Dovi::Adventure
