#pragma once

#include <optional>
#include <string>
#include <vector>

/// The layout files. Positions are pixels of a map's picture, with y down.
namespace Dovi::Adventure::CityWorld {

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
};

struct NpcSpot {
    std::string id;
    int x = 0, y = 0;
};

struct Door {
    /// `OutLabel` on a door that leaves a building.
    std::string label;
    std::string area;
    int x = 0, y = 0, h = 0;

    /// The landing, in the destination's pixels.
    int tx = 0, ty = 0;
};
inline constexpr char OutLabel[] = "OUT";

/// Where a hand-built area has room for a person or a prop.
struct Spot {
    std::string name;
    int x = 0, y = 0;
    bool person = false;

    /// Empty for a prop that is painted into the map.
    std::string picture;
};

struct MapSpec {
    std::string id, area, file;

    /// In tiles.
    float width = 0, height = 0;
    int spawnX = 0, spawnY = 0;

    /// The first floor rectangle is also the road's band.
    std::vector<PixelRect> walk, blocks;
    std::vector<NpcSpot> npcs;
    std::vector<Door> doors;
    /// Under the sky: the camera stays within it, and the night light falls on it in full.
    bool outdoors = false;

    // Hand-built areas only; the centre is in world units.
    float centerX = 0, centerY = 0;
    std::vector<Spot> spots;
};

struct Pin {
    std::string area;
    int x = 0, y = 0;
    bool up = false;
};

struct Road {
    std::string west, east;
};

struct SceneDoorSpec {
    std::string map, area, label;
    int x = 0, y = 0, h = 0, landX = 0, landY = 0;
};

/// A scene's area that a map of the town has replaced.
struct RetiredArea {
    std::string area, to;
    int x = 0, y = 0;
    std::vector<std::string> keep;
};

struct Spec {
    int tile = 0, mapWidth = 0, mapHeight = 0;
    float ppu = 0;
    std::vector<MapSpec> maps;
    std::vector<Pin> pins;
    std::vector<Road> roads;
    std::vector<SceneDoorSpec> sceneDoors;
    std::vector<RetiredArea> retired;
    std::vector<std::string> hiddenProps;

    /// The hand-built areas, which have a file of their own.
    std::vector<MapSpec> areas;
};

/// None for a text that is no layout.
std::optional<Spec> Parse(std::string_view json);

/// The town, and the hand-built areas. None while the file is missing; once read, it is kept.
const Spec* Load();
const Spec* LoadAreas();

} // namespace Dovi::Adventure::CityWorld
