/*
 * Turns two layout files into one Town and answers where a player can walk in it. TheTown reads
 * the hand-built areas and then the city on its first call and keeps the result; the other
 * functions work on a Map taken from there. Positions are in picture pixels, with y growing
 * downwards, while a map's World rectangle is in units of 32 pixels. Walking rests on IsFree,
 * which Reach calls for each position it tries as it spreads out from the spawn.
 */
#include "town-layout/Survey.h"

#include "model/content/AdventureContent.h"
#include "model/content/SideQuestContent.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace Dovi::Survey {
namespace {

using nlohmann::json;

/// A little larger than the player's, so that no way is open by a single pixel.
constexpr Vec2 FeetSize{13, 9};
// Works out at 35.2 by 16 pixels.
constexpr Vec2 DoorSize = Vec2(1.1f, 0.5f) * PixelsPerUnit;
constexpr Vec2 FirstOrigin{100, -66};
constexpr float Gap = 8;

// A file that is absent or malformed makes the parser throw, so a bad layout stops the survey
// instead of giving an empty town.
json Read(const std::string& file) {
    return json::parse(std::ifstream(DOVI_ASSETS "/" + file));
}

Vec2 Pair(const json& record, const char* x = "x", const char* y = "y") {
    return {record.at(x).get<float>(), record.at(y).get<float>()};
}

std::vector<Rect> Rectangles(const json& list) {
    std::vector<Rect> rectangles;
    for (const json& box : list)
        rectangles.push_back(Rect::FromSize(Pair(box), Pair(box, "w", "h")));
    return rectangles;
}

// Width and height are stored in tiles and scaled by the file's tile size; the spawn, floors,
// blockers and doors are already in pixels.
Map ReadMap(const json& file, const json& record, const std::string& folder) {
    Map map{.Area = record.at("area"),
            .Picture = folder + record.at("file").get<std::string>(),
            .Size = Pair(record, "width", "height") * file.at("tile").get<float>(),
            .Spawn = Pair(record, "spawnX", "spawnY"),
            .Walk = Rectangles(record.at("walk")),
            .Blocks = Rectangles(record.at("blocks"))};
    for (const json& door : record.at("doors"))
        map.Doors.push_back(
            {door.at("label"), door.at("area"), Rect::FromCenter(Pair(door), DoorSize), Pair(door, "tx", "ty")});
    return map;
}

void ReadHandBuiltAreas(Town& town) {
    const json file = Read("Areas/areas.json");
    for (const json& record : file.at("areas")) {
        Map& map = town.Maps.emplace_back(ReadMap(file, record, "Areas/"));
        map.HandBuilt = true;
        // A hand-built area brings its own centre in world units, unlike a city map, whose place
        // is worked out in ReadCity.
        map.World = Rect::FromCenter(Pair(record, "centerX", "centerY"), map.Size / PixelsPerUnit);
        for (const json& spot : record.at("spots"))
            map.Spots.push_back({spot.at("name"), Pair(spot), spot.at("person")});
    }
}

void ReadCity(Town& town) {
    const json file = Read("Kota/city.json");
    Vec2 origin = FirstOrigin;
    // The order comes from CityAreas and not from the file, because each map's place depends on
    // those before it. A record whose area is not in that list is left out.
    for (const std::string& area : Adventure::AdventureContent::CityAreas)
        for (const json& record : file.at("maps")) {
            if (record.at("area") != area)
                continue;
            Map& map = town.Maps.emplace_back(ReadMap(file, record, "Kota/"));
            map.World = Rect::FromSize(origin, map.Size / PixelsPerUnit);
            // Maps stand in a row with 8 units between them: a first map 640 pixels wide is 20
            // units, so it spans x 100 to 120 and the next starts at 128.
            origin.x = map.World.Max.x + Gap;
            for (const json& spot : record.at("npcs")) {
                const auto* resident = Adventure::SideQuestContent::Npc(spot.at("id").get<std::string>());
                // A spot with no resident behind it, or with one that is an object, is not a
                // person and so does not stand in the way in Reach.
                map.Spots.push_back({spot.at("id"), Pair(spot), resident && !resident->IsObject});
            }
        }
    for (const json& road : file.at("roads"))
        town.Roads.push_back({road.at("west"), road.at("east")});
    for (const json& pin : file.at("pins"))
        town.Pins.push_back({pin.at("area"), Pair(pin) / Pair(file, "mapWidth", "mapHeight"), pin.at("up")});
}

bool OnFloor(const Map& map, Vec2 point) {
    return std::ranges::any_of(map.Walk, [&](const Rect& floor) { return floor.Contains(point); });
}

} // namespace

// Null when there is no such spot; otherwise it points into this map's own list and lasts only as
// long as that does.
const Spot* Map::Find(const std::string& name) const {
    const auto spot = std::ranges::find(Spots, name, &Spot::Name);
    return spot == Spots.end() ? nullptr : &*spot;
}

const Map& Town::operator[](const std::string& area) const {
    const auto map = std::ranges::find(Maps, area, &Map::Area);
    if (map == Maps.end())
        throw std::out_of_range("no map of " + area);
    return *map;
}

const Town& TheTown() {
    // Built once, on the first call. If reading throws, nothing is kept and the next call tries
    // again.
    static const Town town = [] {
        Town read;
        ReadHandBuiltAreas(read);
        ReadCity(read);
        return read;
    }();
    return town;
}

RoadEnd EndOfRoad(const Map& map, bool east) {
    // Both kinds of map keep the road band first, and no other floor within a unit of its ends.
    const Rect band = map.Walk.front();
    // The sign turns distances measured from the chosen end towards the middle of the band, so one
    // formula serves both ends.
    const float inwards = east ? -1 : 1, end = east ? band.Max.x : band.Min.x;
    const Vec2 foot{end + inwards * 10, band.Center().y};
    // The trigger covers 2 to 18 pixels from the end. Feet landing 46 pixels in begin at 39.5, so
    // an arrival does not set off the way back.
    const Vec2 landing = map.HandBuilt ? Vec2(end + inwards * 59, foot.y) : Vec2(end + inwards * 46, map.Spawn.y);
    return {Rect::FromCenter(foot, {PixelsPerUnit / 2, band.Height()}), landing};
}

Rect Feet(Vec2 position) {
    // The box sits mostly above the position: y from 8.5 pixels above to 0.5 below, x 6.5 to
    // either side.
    return Rect::FromCenter(position - Vec2(0, 4), FeetSize);
}

bool IsFree(const Map& map, Vec2 position) {
    const Rect feet = Feet(position);
    // Each corner may lie on a different floor rectangle, which lets feet cross from one into the
    // next. Blockers are tested against the whole box, since one could sit between the corners.
    return OnFloor(map, feet.Min) && OnFloor(map, feet.Max) && OnFloor(map, {feet.Min.x, feet.Max.y}) &&
           OnFloor(map, {feet.Max.x, feet.Min.y}) &&
           std::ranges::none_of(map.Blocks, [&](const Rect& block) { return block.Overlaps(feet); });
}

Reach::Reach(const Map& map) {
    // Works on a copy, so that the people added as blockers here do not change the map that IsFree
    // is asked about elsewhere.
    Map peopled = map;
    for (const Spot& spot : map.Spots)
        if (spot.Person)
            peopled.Blocks.push_back(Rect::FromCenter(spot.At - Vec2(0, 3), {10, 6}));

    constexpr float Stride = 2;
    std::vector<bool> seen(std::size_t(map.Size.x * map.Size.y));
    const auto visit = [&](Vec2 position) {
        // Must come before the cell is worked out, which would otherwise index outside the grid or
        // wrap into a neighbouring row.
        if (position.x < 0 || position.y < 0 || position.x >= map.Size.x || position.y >= map.Size.y)
            return;
        const auto cell = std::size_t(position.y * map.Size.x + position.x);
        if (!seen[cell] && IsFree(peopled, position))
            _positions.push_back(position);
        // Marked even when blocked, so a position next to several others is tested only once.
        seen[cell] = true;
    };
    // If the spawn itself is not free nothing is added, and all three queries then answer false.
    visit(map.Spawn);
    // The list is both the queue and the result. It grows while it is walked, so it is read by
    // index: an iterator would not survive the growth.
    for (std::size_t next = 0; next < _positions.size(); ++next)
        for (Vec2 step : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)})
            visit(_positions[next] + step * Stride);
}

bool Reach::Includes(Vec2 position) const {
    // Two pixels of slack, because positions lie on a grid of stride 2 from the spawn. A point one
    // pixel off in both directions is 1.41 away and still counts.
    return ComesWithin(2 / PixelsPerUnit, position);
}

bool Reach::Touches(const Rect& trigger) const {
    // The feet are shrunk first, so merely grazing the edge of a trigger does not count as
    // reaching it.
    return std::ranges::any_of(_positions,
                               [&](Vec2 position) { return Feet(position).Expanded(-2).Overlaps(trigger); });
}

bool Reach::ComesWithin(float units, Vec2 point) const {
    return std::ranges::any_of(_positions,
                               [&](Vec2 position) { return Distance(position, point) <= units * PixelsPerUnit; });
}

} // namespace Dovi::Survey
