/*
 * Measures how long it takes to store a large saved game, and how big the result is. `LateGame`
 * builds the state once through the game's own rules, outside the timed loop, and each iteration
 * stores it under the same key in memory.
 */
#include "base/MemoryPreferenceStore.h"
#include "model/Autoplay.h"
#include "model/content/StoryContent.h"
#include "model/rules/InvestmentRules.h"
#include "model/rules/PinjolRules.h"
#include "model/save/AdventureSave.h"

#include <benchmark/benchmark.h>

namespace Dovi::Adventure {
namespace {

/// About as large as a saved game gets: the longest chapter, every quest and story, a loan and a full portfolio.
AdventureState LateGame() {
    Autoplay play;
    play.Chapter();
    for (const SideQuest& quest : SideQuestContent::All())
        play.Quest(quest);

    AdventureState state = play.State;
    for (const StoryScene& scene : StoryContent::AllScenes())
        state.SeenStories.push_back(scene.Id);
    std::string feedback;
    PinjolRules::Borrow(state, PinjolRules::Amounts.back(), feedback);
    // Buys one unit at a time until the rules refuse, so the loop ends only because `Buy` returns
    // false in the end.
    while (InvestmentRules::Buy(state, &InvestmentContent::Listings().front(), 1, feedback)) {
    }
    return state;
}

void StoreLateGame(benchmark::State& run) {
    const AdventureState state = LateGame();
    MemoryPreferenceStore store;
    for (auto _ : run)
        if (!AdventureSave::Store(store, state))
            run.SkipWithError("the state was refused");
    run.counters["bytes"] = static_cast<double>(store.GetString(AdventureSave::Key).size());
}
BENCHMARK(StoreLateGame)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Dovi::Adventure
