#include "adventure/guidance/DoorRoutes.h"

#include <map>

namespace Dovi::Adventure {

using World::SceneDoor;

SceneDoor* DoorRoutes::NextDoor(int currentArea, int targetArea) {
    if (_doorFrom != currentArea || _doorTo != targetArea) {
        _doorFrom = currentArea;
        _doorTo = targetArea;
        _doorCache = Search(currentArea, targetArea);
    }
    return _doorCache.Get();
}

SceneDoor* DoorRoutes::Search(int currentArea, int targetArea) const {
    std::map<int, SceneDoor*> firstDoor{{currentArea, nullptr}};
    std::vector<int> queue{currentArea};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const int from = queue[next];
        for (const Handle<SceneDoor>& door : _doors)
            if (door && door->SourceArea() == from &&
                firstDoor.emplace(door->DestinationArea(), from == currentArea ? door.Get() : firstDoor[from]).second)
                queue.push_back(door->DestinationArea());
    }
    return firstDoor[targetArea];
}

} // namespace Dovi::Adventure
