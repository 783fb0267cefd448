/*
 * Builds the town's maps from the spec and gathers the positions that other code needs into one
 * `Built`. `Build` works in two passes: the first creates and records the maps, moving the origin
 * along for the next, and the second joins them with doors. The passes cannot be merged, because a
 * door needs the objects and frames of both its ends. Missing maps and door targets are logged and
 * skipped.
 */
#include "adventure/town/CityWorld.h"

#include "model/content/AdventureContent.h"
#include "model/content/Lists.h"

namespace Dovi::Adventure::CityWorld {
namespace {

constexpr Vec2 FirstOrigin{100, -66};
constexpr float Gap = 8, RoadEdgeWidth = 0.5f;
// These insets are map pixels, while the gap and the edge width are world units. Landing 36 pixels
// further in than the trigger's middle keeps an arrival away from the edge.
constexpr int RoadEdgeInset = 10, RoadLandingInset = 46;

using Maps = std::map<std::string, GameObject*>;

bool Covered(const std::vector<PixelRect>& rects, int x, int y) {
    // Blocks are widened by this many pixels on every side, borders included: one at x 20 with
    // width 10 covers 14 to 36.
    constexpr int Room = 6;
    return std::any_of(rects.begin(), rects.end(), [&](const PixelRect& r) {
        return x >= r.x - Room && x <= r.x + r.w + Room && y >= r.y - Room && y <= r.y + r.h + Room;
    });
}

/// The free row of the road that is nearest the spawn's; below before above.
Vec2 RoadLanding(const MapSpec& map, const PixelRect& band, int x, const MapFrame& world) {
    constexpr int Step = 6, MostSteps = 15, Kerb = 8;
    // Rows are tried outward from the spawn's, up to 90 pixels each way: from 100 it goes 106, 94,
    // 112, 88. A row must also stay 8 pixels inside the band.
    for (int steps = 0; steps <= MostSteps; ++steps)
        for (const int y : {map.spawnY + Step * steps, map.spawnY - Step * steps})
            if (y >= band.y + Kerb && y <= band.y + band.h - Kerb && !Covered(map.blocks, x, y))
                return world(x, y);
    // With no free row, the spawn's own is used, even if a block covers it.
    return world(x, map.spawnY);
}

void Record(Built& town, const Spec& spec, const MapSpec& map, const MapFrame& world) {
    town.Worlds[map.area] = world;
    // The first walkable rectangle is taken as the road, so its order in the spec matters. A map
    // without one gets no edges.
    if (!map.walk.empty()) {
        const PixelRect& band = map.walk.front();
        const auto edge = [&](int footX, int landingX) {
            return RoadEdge{world(footX, band.y + band.h / 2.f),
                            RoadLanding(map, band, landingX, world),
                            {RoadEdgeWidth, band.h / spec.ppu}};
        };
        // The map's width is in tiles and is turned into pixels here, the unit of the insets.
        const int width = RoundToInt(map.width * spec.tile);
        town.WestEdges[map.area] = edge(RoadEdgeInset, RoadLandingInset);
        town.EastEdges[map.area] = edge(width - RoadEdgeInset, width - RoadLandingInset);
    }
    for (const NpcSpot& spot : map.npcs) {
        const Built::Resident resident{spot.id, map.area, world(spot.x, spot.y)};
        // A resident is kept once per id; a spot recorded later replaces the earlier place.
        if (Built::Resident* known = Lists::FindById(town.Npcs, spot.id))
            *known = resident;
        else
            town.Npcs.push_back(resident);
    }
}

void AddDoors(Built& town, const MapSpec& map, const Maps& objects) {
    const MapFrame& world = town.Worlds.at(map.area);
    for (const Door& door : map.doors) {
        town.Entrances.push_back(
            {map.area, world(door.x, door.y), door.h / world.PixelsPerUnit, door.label, door.area});
        // Checked before the `at` calls below, which would throw for an area that was not built.
        if (objects.count(door.area) == 0) {
            Log::Error("[Dovi] Pintu " + map.area + " → " + door.area + ": area tujuan tidak ada di city.json.");
            continue;
        }
        const bool enters = door.label != OutLabel;
        // The landing belongs to the destination map and uses that map's frame, while the trigger
        // belongs to this one.
        GameObject& landing =
            AddMark(*objects.at(door.area), "Door landing " + door.area, town.Worlds.at(door.area)(door.tx, door.ty));
        AddDoorTrigger(*objects.at(map.area), "Door to " + door.area, world(door.x, door.y))
            .Configure(&landing, (enters ? "Masuk ke " : "Keluar ke ") + door.area + "?", enters);
    }
}

} // namespace

const Built::Resident* Built::Npc(std::string_view id) const {
    return Lists::FindById(Npcs, id);
}

void Built::SetNight(bool night) {
    // The swaps are visited only when the value changes, so repeated calls cost little.
    if (std::exchange(_night, night) != night)
        for (const NightSwap* swap : Registry<NightSwap>::All())
            swap->SetNight(night);
}

Built Build(const Spec* spec) {
    const auto& areas = AdventureContent::CityAreas;
    Built town;
    // Sized for the whole area list up front, so indices still match when a map is missing.
    town.Centers = town.Spawns = std::vector<Vec2>(areas.size(), Vec2(0));
    if (!spec) {
        Log::Error("[Dovi] Resources/Kota/city.json tidak ditemukan — jalankan Tools/city-art/generate_city.");
        return town;
    }

    GameObject& root = GameObject::Create("Kota Cempaka");
    Maps objects;
    Vec2 origin = FirstOrigin;
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const MapSpec* map = Lists::FindBy(spec->maps, &MapSpec::area, areas[i]);
        if (!map) {
            Log::Error("[Dovi] Map kota hilang di city.json: " + areas[i]);
            continue;
        }
        const MapFrame world{Rect::FromSize(origin, MapFrame::SizeOf(*spec, *map)), spec->ppu};
        (objects[map->area] = &BuildMap(*map, world, "Kota/"))->SetParent(&root);
        Record(town, *spec, *map, world);
        town.Centers[i] = world.Area.Center();
        town.Spawns[i] = world(map->spawnX, map->spawnY);
        // A skipped map never gets here and leaves no hole. A map 20 wide at x 100 puts the next
        // at 128.
        origin.x += world.Area.Width() + Gap;
    }
    for (const MapSpec& map : spec->maps)
        if (objects.count(map.area) > 0)
            AddDoors(town, map, objects);
    return town;
}

} // namespace Dovi::Adventure::CityWorld
