/*
 * Checks a whole game state against the content of its chapter and answers yes or no, without
 * changing anything. The state's own numbers are tested first, then its place, side quests, money
 * matters, tutorial and tasks, and the first failure ends the run. A task record must agree with
 * the task it names as well as with the tasks that have to come before it. Loading treats a state
 * that fails as absent, and storing refuses to write one.
 */
#include "model/content/AdventureContent.h"
#include "model/content/Lists.h"
#include "model/rules/AdventureState.h"
#include "model/rules/Checks.h"
#include "model/rules/InvestmentRules.h"
#include "model/rules/PinjolRules.h"
#include "model/rules/SideQuestRules.h"

#include <limits>

namespace Dovi::Adventure {
namespace {

constexpr float WorldReach = 500;

// The lower bound of HighestUnlocked is the current chapter, so chapter 3 with only 2 unlocked
// fails. The same test keeps Chapter itself from passing ChapterCount.
bool CountersInRange(const AdventureState& state) {
    return state.Version == AdventureState::CurrentVersion && Within(state.Day, 1, AdventureState::MaxDay) &&
           state.Chapter >= 1 && Within(state.HighestUnlocked, state.Chapter, AdventureContent::ChapterCount) &&
           Within(state.TutorialStep, 0, AdventureState::TutorialSteps) &&
           Within(state.Money, 0, AdventureState::MaxBalance) && Within(state.Bank, 0, AdventureState::MaxBalance) &&
           Within(state.PlaySeconds, 0.f, std::numeric_limits<float>::max()) &&
           Lists::All(state.CompletedChapters, [&](int chapter) { return Within(chapter, 1, state.HighestUnlocked); });
}

// Area is an index into this chapter's own list, so the same number can be good in one chapter and
// out of range in another.
bool PlaceExists(const AdventureState& state, const AdventureChapter& chapter) {
    return Lists::HasIndex(chapter.Areas, state.Area) && Within(state.X, -WorldReach, WorldReach) &&
           Within(state.Y, -WorldReach, WorldReach);
}

/// The tutorial comes before anything else has happened.
bool TutorialFits(const AdventureState& state, const AdventureChapter& chapter) {
    return state.TutorialStep == 0 ||
           (state.Chapter == 1 && state.Area == chapter.StartArea && !state.Completed && state.Tasks.empty());
}

// Only right answers are ever recorded: at step 2 there must be exactly two choices, equal to the
// first two answers.
bool AnswersFit(const TaskProgress& progress, const AdventureTask& task) {
    const int steps = Lists::Count(task.Steps);
    // The count test has to stay ahead of std::equal, which reads as many task steps as there are
    // choices and would otherwise run past the end.
    return Within(progress.Step, 0, steps) && Lists::Count(progress.Choices) == progress.Step &&
           (!progress.Complete || progress.Step == steps) &&
           std::equal(progress.Choices.begin(), progress.Choices.end(), task.Steps.begin(),
                      [](int choice, const PuzzleStep& step) { return choice == step.Answer; });
}

// Pieces must fit the board at any time, but need to solve it only once the task is complete.
bool PlacementsFit(const TaskProgress& progress, const AdventureTask& task) {
    return !task.Board ||
           (task.Board->Fits(progress.Placements) && (!progress.Complete || task.Board->Solved(progress.Placements)));
}

bool Reached(const AdventureState& state, const AdventureChapter& chapter, const AdventureTask& task) {
    // Games saved before there were encounters have got past them without a record.
    const auto passed = [&](const std::string& id) {
        // An unfinished prerequisite is let through only if this chapter has it as an encounter;
        // an id found nowhere fails.
        const AdventureTask* before = Lists::FindById(chapter.Tasks, id);
        return state.IsComplete(id) || (before && before->IsEncounter());
    };
    return Lists::All(task.Prerequisites, passed) &&
           (!task.NeedsCases || SideQuestRules::CasesDone(state, state.Chapter));
}

bool TasksFit(const AdventureState& state, const AdventureChapter& chapter) {
    const auto fits = [&](const TaskProgress& progress) {
        const AdventureTask* task = Lists::FindById(chapter.Tasks, progress.Id);
        // The null test comes first because the other checks dereference the task.
        return task && AnswersFit(progress, *task) && PlacementsFit(progress, *task) && Reached(state, chapter, *task);
    };
    const auto complete = [&](const AdventureTask& task) { return state.IsComplete(task.Id); };
    // Ids must be distinct so that a task has one record at most. A completed chapter needs every
    // task complete, encounters included.
    return Lists::All(state.Tasks, fits) && Distinct(state.Tasks, &TaskProgress::Id) &&
           (!state.Completed || Lists::All(chapter.Tasks, complete));
}

} // namespace

bool AdventureState::Valid() const {
    const AdventureChapter& chapter = AdventureContent::Shared(Chapter);
    return CountersInRange(*this) && PlaceExists(*this, chapter) && SideQuestRules::Valid(*this) &&
           InvestmentRules::Valid(*this) && PinjolRules::Valid(*this) && TutorialFits(*this, chapter) &&
           TasksFit(*this, chapter);
}

} // namespace Dovi::Adventure
