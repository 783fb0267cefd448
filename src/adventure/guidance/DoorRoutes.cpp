/*
 * Searches the doors breadth first for the first one to take towards an area, and remembers the
 * latest answer. A repeated question costs no search, even when the answer was none.
 */
#include "adventure/guidance/DoorRoutes.h"

#include <map>

namespace Dovi::Adventure {

using World::SceneDoor;

SceneDoor* DoorRoutes::NextDoor(int currentArea, int targetArea) {
    const bool isCached = _doorFrom == currentArea && _doorTo == targetArea;
    return isCached ? _doorCache.Get() : CacheDoor(currentArea, targetArea, Search(currentArea, targetArea));
}

SceneDoor* DoorRoutes::CacheDoor(int currentArea, int targetArea, SceneDoor* door) {
    _doorFrom = currentArea;
    _doorTo = targetArea;
    _doorCache = door;
    return door;
}

SceneDoor* DoorRoutes::Search(int currentArea, int targetArea) const {
    // For each area reached, the door by which the route left the start. The start itself has
    // none, so a target equal to it gives null.
    std::map<int, SceneDoor*> firstDoor{{currentArea, nullptr}};
    std::vector<int> queue{currentArea};
    // Walked by index, since push_back may move the vector's storage.
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const int from = queue[next];
        for (const Handle<SceneDoor>& door : _doors)
            if (door && door->SourceArea() == from &&
                firstDoor.emplace(door->DestinationArea(), from == currentArea ? door.Get() : firstDoor[from]).second)
                queue.push_back(door->DestinationArea());
    }
    // An area that was not reached is inserted here with null.
    return firstDoor[targetArea];
}

} // namespace Dovi::Adventure
