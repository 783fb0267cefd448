#pragma once

#include "model/content/ActivityBoard.h"

#include <functional>

namespace Dovi::Adventure {

/// Binds a board's screen to the rules that own its placements: a main task's, or a side quest's.
struct BoardSession {
    struct Answer {
        bool Accepted = false;
        std::string Feedback;
    };

    std::string Id;

    /// Shown up to its first "—".
    std::string Title;
    const ActivityBoard* Board = nullptr;

    /// One for each card; -1 is not placed.
    std::function<std::vector<int>()> Placements;
    std::function<Answer(int card, int slot)> Place;

    /// When it accepts, it has itself moved on from the board's screen.
    std::function<Answer()> Commit;
};

} // namespace Dovi::Adventure
