#pragma once

#include "adventure/town/MapBuilder.h"

namespace Dovi::Authored {

/// One of the places that scenes are set in, as its layout file has it.
class HandBuiltArea {
public:
    /// Throws std::out_of_range for an area, or below for a spot, that the file lacks.
    explicit HandBuiltArea(std::string_view name);

    /// Its pictures, camera area, floor and blockers.
    void Build() const;

    /// Its doors, each with its arrow. None of them is ever locked.
    void BuildDoors() const;

    Vec2 Center() const { return _world.Area.Center(); }
    Vec2 Spawn() const { return _world(_map.spawnX, _map.spawnY); }
    const Adventure::CityWorld::Spot& SpotNamed(std::string_view name) const;
    Vec2 Spot(std::string_view name) const { return _world(SpotNamed(name).x, SpotNamed(name).y); }

private:
    const Adventure::CityWorld::MapSpec& _map;
    Adventure::CityWorld::MapFrame _world;
};

} // namespace Dovi::Authored
