#pragma once

#include "adventure/session/ChapterSession.h"
#include "adventure/town/CityWorld.h"

namespace Dovi::Adventure {

// Searches among the doors that are active now, authored and built alike.

/// The first door that leads into the area from outside it.
World::SceneDoor* InwardDoor(const ChapterSession& session, int area);

/// A door that stands in the area: the first, or the outermost on one side.
World::SceneDoor* SideDoor(const ChapterSession& session, int area, std::optional<bool> east = {});

/// The name of where a road leads, at its edge, with a second place for when the first is hidden.
struct RoadLabel {
    Handle<WorldText> Label;
    Vec2 Preferred, Fallback;
    int Area = -1;
};

/// Joins neighbouring areas at their edges, both ways. A road with a side that the chapter lacks is left out.
std::vector<RoadLabel> BuildRoadDoors(const ChapterSession& session, const CityWorld::Built& city,
                                      const std::vector<CityWorld::Road>& roads);

} // namespace Dovi::Adventure
