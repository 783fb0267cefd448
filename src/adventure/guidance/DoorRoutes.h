#pragma once

#include "framework/world/SceneDoor.h"

namespace Dovi::Adventure {

/// Finds the way from area to area through a scene's bound doors.
class DoorRoutes {
public:
    /// The doors stay as they are from here on.
    void Bind(const std::vector<World::SceneDoor*>& doors) { _doors.assign(doors.begin(), doors.end()); }

    /// The first door of a route with the fewest doors. None when there is no way, or no need.
    World::SceneDoor* NextDoor(int currentArea, int targetArea);

private:
    World::SceneDoor* CacheDoor(int currentArea, int targetArea, World::SceneDoor* door);
    World::SceneDoor* Search(int currentArea, int targetArea) const;

    std::vector<Handle<World::SceneDoor>> _doors;
    int _doorFrom = -1, _doorTo = -1;
    Handle<World::SceneDoor> _doorCache;
};

} // namespace Dovi::Adventure
