/*
 * Reads the two layout files from JSON and keeps each after its first successful read. Load and
 * LoadAreas share one path: fetch the text, parse it, store the result, and hand out a pointer to
 * the stored copy.
 */
#include "adventure/town/TownLayout.h"

#include "engine/Engine.h"

#include <nlohmann/json.hpp>

namespace Dovi::Adventure::CityWorld {

// A key that is absent leaves the field at its default. The macros must stand in the namespace of
// the types, where the library looks up the conversions.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PixelRect, x, y, w, h)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(NpcSpot, id, x, y)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Door, label, area, x, y, h, tx, ty)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Spot, name, x, y, person, picture)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(MapSpec, id, area, file, width, height, spawnX, spawnY, walk, blocks,
                                                npcs, doors, outdoors, centerX, centerY, spots)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Pin, area, x, y, up)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Road, west, east)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SceneDoorSpec, map, area, label, x, y, h, landX, landY)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RetiredArea, area, to, x, y, keep)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Spec, tile, mapWidth, mapHeight, ppu, maps, pins, roads, sceneDoors,
                                                retired, hiddenProps, areas)

namespace {

struct Layouts {
    std::optional<Spec> Town, Areas;
};

// A failed read stores nothing, so the next call tries again.
const Spec* LoadOnce(std::optional<Spec>& kept, std::string_view resource) {
    if (!kept)
        kept = Parse(Resources::LoadText(resource).value_or(""));
    return kept ? &*kept : nullptr;
}

} // namespace

std::optional<Spec> Parse(std::string_view json) {
    try {
        auto spec = nlohmann::json::parse(json).get<Spec>();
        // Pixels are divided by this value to get world units, so a layout without a positive one
        // is refused.
        return spec.ppu > 0 ? std::optional(std::move(spec)) : std::nullopt;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

const Spec* Load() {
    return LoadOnce(Shared<Layouts>().Town, "Kota/city");
}
const Spec* LoadAreas() {
    return LoadOnce(Shared<Layouts>().Areas, "Areas/areas");
}

} // namespace Dovi::Adventure::CityWorld
