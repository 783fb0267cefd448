#pragma once

#include "adventure/town/MapBuilder.h"

#include <map>

/// Lays the town's twenty maps side by side, east of a scene's own areas.
namespace Dovi::Adventure::CityWorld {

struct RoadEdge {
    /// The middle of the edge's trigger, and where someone who comes in through it is put.
    Vec2 Foot{0}, Landing{0};
    Vec2 Size{0};
};

struct Built {
    struct Resident {
        std::string Id, Area;
        Vec2 Position{0};
    };

    struct Entrance {
        std::string Map;
        Vec2 Position{0};
        float Height = 0;
        std::string Label, Destination;
    };

    /// In the order of `AdventureContent::CityAreas`; zero for an area with no map.
    std::vector<Vec2> Centers, Spawns;
    std::vector<Resident> Npcs;
    std::vector<Entrance> Entrances;

    // By area name.
    std::map<std::string, MapFrame> Worlds;
    std::map<std::string, RoadEdge> WestEdges, EastEdges;

    const Resident* Npc(std::string_view id) const;

    /// Switches the pictures of every map in the scene.
    void SetNight(bool night);

private:
    bool _night = false;
};

/// What is missing is logged, and the town is built from the rest.
Built Build(const Spec* spec = Load());

} // namespace Dovi::Adventure::CityWorld
