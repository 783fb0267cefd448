/*
 * Carries out the developer console's commands on the running chapter, through a handle to its
 * game. An index in the list from WarpTargets is also the spawn index that Warp expects.
 */
#include "adventure/console/ConsoleLink.h"

#include "adventure/ChapterFeatures.h"

namespace Dovi::Adventure {

// Five names with three spawns give three, so no name lacks a spawn point; two names with four
// spawns stay two.
std::vector<std::string> ConsoleLink::WarpNames(const std::vector<std::string>& areas, std::size_t spawns) {
    std::vector<std::string> names = areas;
    if (names.empty())
        names = {"Area 0", "Area 1", "Area 2", "Area 3"};
    names.resize(std::min(names.size(), spawns));
    return names;
}

std::vector<std::string> ConsoleLink::WarpTargets() const {
    const ChapterSession& session = _game->Session();
    return session.Player ? WarpNames(session.Content.Areas, session.Spawns.size()) : std::vector<std::string>{};
}

void ConsoleLink::Warp(int area) {
    ChapterSession& session = _game->Session();
    // An area without a spawn throws here, before the player or the state has changed.
    const Vec2 spawn = session.Spawns.at(std::size_t(area));
    session.PlacePlayer(spawn);
    session.State.Area = area;
    session.State.HasPosition = true;
    session.State.X = spawn.x;
    session.State.Y = spawn.y;
}

// The state is finished first so that the save includes it.
void ConsoleLink::Finish() {
    _game->State().Finish(_game->Content());
    _game->Save(false);
}

void ConsoleLink::SkipTutorial() {
    // Needs a chapter for which IsRunning is true, as Features is used unchecked.
    _game->Features()->Coach.SkipTutorial();
}

} // namespace Dovi::Adventure
