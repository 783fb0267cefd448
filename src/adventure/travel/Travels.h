#pragma once

#include "adventure/ending/Ending.h"
#include "adventure/town/TownLinks.h"

namespace Dovi::Adventure {

/// Takes the player from one area to another behind the fade: through a door, or straight there from the phone's map.
class Travels {
public:
    Travels(ChapterSession& session, Screens& screens, StoryPlayer& stories, const TownLinks& town, Ending& ending)
        : _session(session), _screens(screens), _stories(stories), _town(town), _ending(ending) {}

    /// Asks first, if the way is open at all.
    void Travel(World::SceneDoor& door);
    void TeleportTo(int area);

private:
    void Confirm(const Handle<World::SceneDoor>& door);
    void BeginTravel(const World::SceneDoor& door);
    void MoveTo(GameObject& landing, int area, Action arrived);

    ChapterSession& _session;
    Screens& _screens;
    StoryPlayer& _stories;
    const TownLinks& _town;
    Ending& _ending;
    Handle<GameObject> _teleportTarget;
};

} // namespace Dovi::Adventure
