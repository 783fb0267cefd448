#pragma once

#include "adventure/AdventureGame.h"
#include "framework/dev/ConsoleChapter.h"

namespace Dovi::Adventure {

/// Lets the developer console reach a chapter's controller.
class ConsoleLink : public Component, public Dev::ConsoleChapter {
public:
    explicit ConsoleLink(AdventureGame& game) : _game(game) {}

    /// The areas' names, or stand-ins for them when the content has none, as far as there are spawn points.
    static std::vector<std::string> WarpNames(const std::vector<std::string>& areas, std::size_t spawns);

    bool IsRunning() const override { return _game && _game->Features(); }
    std::vector<std::string> WarpTargets() const override;
    void Warp(int area) override;
    int Area() const override { return _game->State().Area; }
    std::string CurrentTaskId() const override { return _game->CurrentTaskId(); }
    void Finish() override;
    void SkipTutorial() override;

private:
    Handle<AdventureGame> _game;
};

} // namespace Dovi::Adventure
