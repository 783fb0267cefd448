/*
 * Turns one entry of the areas layout into scene objects and world positions. The constructor
 * finds the entry by name and derives from it the frame that converts layout coordinates, and the
 * other methods work through these two. A lookup that finds nothing ends in std::out_of_range.
 */
#include "scenes/chapters/HandBuiltArea.h"

#include "model/content/Lists.h"
#include "scenes/pieces/WorldPieces.h"

namespace Dovi::Authored {
namespace {

namespace CityWorld = Adventure::CityWorld;

template <class T>
const T& Required(const T* found, std::string_view name) {
    if (!found)
        throw std::out_of_range("The layout file Areas/areas has no '" + std::string(name) + "'.");
    return *found;
}

const CityWorld::Spec& Layout() {
    return Required(CityWorld::LoadAreas(), "areas");
}

} // namespace

// _map refers to the layout's entry and is no copy. It has to stay declared before _world, whose
// initializer reads it.
HandBuiltArea::HandBuiltArea(std::string_view name)
    : _map(Required(Adventure::Lists::FindBy(Layout().areas, &CityWorld::MapSpec::area, name), name)),
      _world{Rect::FromCenter({_map.centerX, _map.centerY}, CityWorld::MapFrame::SizeOf(Layout(), _map)),
             Layout().ppu} {}

void HandBuiltArea::Build() const {
    CityWorld::BuildMap(_map, _world, "Areas/");
}

void HandBuiltArea::BuildDoors() const {
    for (const CityWorld::Door& door : _map.doors) {
        const char* verb = door.label == "KELUAR"  ? "Keluar"
                           : door.label == "NAIK"  ? "Naik"
                           : door.label == "TURUN" ? "Turun"
                                                   : "Masuk";
        // The landing point is in the coordinates of the area behind the door, so that area's own
        // frame converts it. A door to an area that the layout lacks therefore throws here.
        const Vec2 position = _world(door.x, door.y), landing = HandBuiltArea(door.area)._world(door.tx, door.ty);
        AddDoor("Door to " + door.area, position, landing, verb + (" ke " + door.area + "?"));
        CityWorld::AddEntranceMarker(_map.area, door.label, position, door.h / _world.PixelsPerUnit);
    }
}

const CityWorld::Spot& HandBuiltArea::SpotNamed(std::string_view name) const {
    return Required(Adventure::Lists::FindBy(_map.spots, &CityWorld::Spot::name, name), name);
}

} // namespace Dovi::Authored
