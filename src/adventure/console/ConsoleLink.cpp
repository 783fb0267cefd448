#include "adventure/console/ConsoleLink.h"

#include "adventure/ChapterFeatures.h"

namespace Dovi::Adventure {

std::vector<std::string> ConsoleLink::WarpTargets() const {
    const ChapterSession& session = _game->Session();
    std::vector<std::string> names = session.Content.Areas;
    names.resize(session.Player ? std::min(names.size(), session.Spawns.size()) : 0);
    return names;
}

void ConsoleLink::Warp(int area) {
    ChapterSession& session = _game->Session();
    const Vec2 spawn = session.Spawns.at(std::size_t(area));
    session.PlacePlayer(spawn);
    session.State.Area = area;
    session.State.HasPosition = true;
    session.State.X = spawn.x;
    session.State.Y = spawn.y;
}

void ConsoleLink::Finish() {
    _game->State().Finish(_game->Content());
    _game->Save(false);
}

void ConsoleLink::SkipTutorial() {
    _game->Features()->Coach.SkipTutorial();
}

} // namespace Dovi::Adventure
