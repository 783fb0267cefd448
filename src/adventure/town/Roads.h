#pragma once

#include "adventure/session/ChapterSession.h"
#include "adventure/town/CityWorld.h"

namespace Dovi::Adventure {

// Searches among the doors that are active now, authored and built alike.

/// The first door that leads into the area from outside it.
World::SceneDoor* InwardDoor(const ChapterSession& session, int area);

/// A door that stands in the area: the first, or the outermost on one side.
World::SceneDoor* SideDoor(const ChapterSession& session, int area, std::optional<bool> east = {});

/// Joins neighbouring areas at their edges, both ways. A road with a side that the chapter lacks is left out.
void BuildRoadDoors(const ChapterSession& session, const CityWorld::Built& city,
                    const std::vector<CityWorld::Road>& roads);

} // namespace Dovi::Adventure
