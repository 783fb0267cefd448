#pragma once

#include "model/content/ActivityBoard.h"

namespace Dovi::Adventure {

/// One multiple-choice question. Saved games record the answers, so `Answer` must never change.
struct PuzzleStep {
    std::string Prompt;
    std::string Evidence;
    std::string Explanation;
    int Answer = 0;
    std::vector<std::string> Options;
};

struct AdventureTask {
    std::string Id;
    /// "Action — Area".
    std::string Title;
    /// The interaction point or character to use.
    std::string Target;
    std::string Speaker;
    std::string Introduction;
    std::string Outcome;
    std::string Kind = Kinds::Talk;
    /// By tier, for a free board.
    std::vector<std::string> Outcomes;
    int Area = 0;
    int Cost = 0;
    int SkipMinutes = 0;
    std::optional<ActivityBoard> Board;
    std::vector<std::string> Prerequisites;
    std::vector<PuzzleStep> Steps;
    /// Waits until the residents' cases of the chapter are done.
    bool NeedsCases = false;

    bool IsEncounter() const { return Kind == Kinds::Encounter; }
};

struct AdventureChapter {
    int StartHour = 6;
    int Number = 0;
    int StartArea = 0;
    std::string Title;
    std::string Subtitle;
    std::string Introduction;
    std::string Ending;
    /// The task that must be complete before the player may sleep.
    std::optional<std::string> SleepAfter;
    /// The chapter's own scene areas, then the city's.
    std::vector<std::string> Areas;
    /// What looking around turns up, as "speaker|text". Areas beyond the last line share it.
    std::vector<std::string> Optional;
    std::vector<AdventureTask> Tasks;
};

} // namespace Dovi::Adventure
