/*
 * Feeds arbitrary bytes to the save decoder and checks what it accepts. An accepted state must
 * survive encoding and decoding, both as it was loaded and after a round of game actions has
 * changed it. Input that the decoder refuses ends the run at once.
 */
#include "model/content/AdventureContent.h"
#include "model/content/SideQuestContent.h"
#include "model/rules/InvestmentRules.h"
#include "model/rules/PinjolRules.h"
#include "model/rules/SideQuestRules.h"
#include "model/save/AdventureSave.h"

#include <cstdint>
#include <cstdlib>

namespace Dovi::Adventure {
namespace {

// A state that its own decoder refuses fails as well, since an empty result equals no state.
void RequireItSaves(const AdventureState& state) {
    if (AdventureSave::Decode(AdventureSave::Encode(state)) != state)
        std::abort();
}

/// A state that was let in must also be safe to go on with.
void PlayOn(AdventureState& state) {
    // Shared by all the calls and never read: an action may be refused, as long as the state stays
    // fit to save.
    std::string feedback;
    for (const SideQuest& quest : SideQuestContent::All()) {
        SideQuestRules::Commit(state, quest, feedback);
        SideQuestRules::Place(state, quest, 0, 0, feedback);
    }
    const AdventureChapter& chapter = AdventureContent::Shared(state.Chapter);
    for (const AdventureTask& task : chapter.Tasks) {
        // Tested before each task, so the actions stop as soon as a tutorial step is set; what
        // follows the loop runs regardless.
        if (state.TutorialStep != 0)
            break;
        state.Accept(task, 0, feedback);
        state.CommitBoard(task, feedback);
        state.Place(task, 0, 0, feedback);
        state.CompleteEncounter(task.Id);
        state.BoardTier(task.Id);
    }
    state.Finish(chapter);
    state.PassNight();
    state.PayRent();
    InvestmentRules::Settle(state);
    PinjolRules::Accrue(state);
    PinjolRules::Repay(state, PinjolRules::Amounts.front(), feedback);
}

} // namespace
} // namespace Dovi::Adventure

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Dovi::Adventure;
    if (auto state = AdventureSave::Decode({reinterpret_cast<const char*>(data), size})) {
        RequireItSaves(*state);
        PlayOn(*state);
        RequireItSaves(*state);
    }
    return 0;
}
