/*
 * Tracks quests through one progress record each, whose Step indexes the quest's steps and equals
 * their count once it is complete. Whether a quest is open is worked out afresh from the day, the
 * tutorial and the quests it requires. Steps without a board finish through Advance; steps with
 * one take moves through Place and finish through Commit. Both ways end in the same completion
 * step, which readies the record for whatever comes next.
 */
#include "model/rules/SideQuestRules.h"

#include "model/content/Lists.h"
#include "model/content/SideQuestContent.h"
#include "model/content/StoryContent.h"
#include "model/rules/BoardMoves.h"
#include "model/rules/Checks.h"

namespace Dovi::Adventure::SideQuestRules {
namespace {

// Null both when the quest has no open step and when its step has no board.
const ActivityBoard* CurrentBoard(const AdventureState& state, const SideQuest& quest) {
    const QuestStep* step = CurrentStep(state, quest);
    return step && step->Board ? &*step->Board : nullptr;
}

void Complete(AdventureState& state, const SideQuest& quest) {
    SideQuestProgress& progress = Prepare(state, quest);
    // In a quest of two steps, Step goes from 0 to 1, then to 2, which marks it complete.
    ++progress.Step;
    // Without this, old placements that happened to fit the next board would be carried over to
    // it.
    progress.Placements.clear();
    progress.Complete = progress.Step == Lists::Count(quest.Steps);
    // Lays out blank placements if the next step has a board; past the last step it changes
    // nothing.
    Prepare(state, quest);
}

bool FitsItsQuest(const SideQuestProgress& progress) {
    const SideQuest* quest = SideQuestContent::Find(progress.Id);
    if (!quest)
        return false;
    const int steps = Lists::Count(quest->Steps);
    // With 3 steps, a Step of 3 must be marked complete and 0 to 2 must not.
    return Within(progress.Step, 0, steps) && progress.Complete == (progress.Step == steps);
}

} // namespace

// The result points into the state's list, so do not rely on it after Prepare has added a record.
SideQuestProgress* Progress(AdventureState& state, std::string_view questId) {
    return Lists::FindById(state.SideQuests, questId);
}

const SideQuestProgress* Progress(const AdventureState& state, std::string_view questId) {
    return Lists::FindById(state.SideQuests, questId);
}

bool IsComplete(const AdventureState& state, std::string_view questId) {
    const SideQuestProgress* progress = Progress(state, questId);
    return progress && progress->Complete;
}

// A finished quest is no longer available, so CurrentStep gives null for it.
bool Available(const AdventureState& state, const SideQuest& quest) {
    return state.TutorialStep == 0 && state.Day >= quest.Day && !IsComplete(state, quest.Id) &&
           Lists::All(quest.Requires, [&](const std::string& id) { return IsComplete(state, id); });
}

const QuestStep* CurrentStep(const AdventureState& state, const SideQuest& quest) {
    if (!Available(state, quest))
        return nullptr;
    const SideQuestProgress* progress = Progress(state, quest.Id);
    // A quest with no record yet stands at its first step, so merely looking at it creates
    // nothing.
    const int step = progress ? progress->Step : 0;
    return Lists::HasIndex(quest.Steps, step) ? &quest.Steps[step] : nullptr;
}

OpenStep StepAt(const AdventureState& state, std::span<const SideQuest> quests, std::string_view target) {
    for (const SideQuest& quest : quests)
        if (const QuestStep* step = CurrentStep(state, quest); step && step->Target == target)
            return {&quest, step};
    return {};
}

SideQuestProgress& Prepare(AdventureState& state, const SideQuest& quest) {
    SideQuestProgress* progress = Progress(state, quest.Id);
    if (!progress)
        progress = &state.SideQuests.emplace_back(SideQuestProgress{.Id = quest.Id});
    if (Lists::HasIndex(quest.Steps, progress->Step)) {
        // A saved game is not turned away for its placements, so this is what keeps them inside the board.
        const std::optional<ActivityBoard>& board = quest.Steps[progress->Step].Board;
        if (board && !board->Fits(progress->Placements))
            progress->Placements = board->BlankPlacements();
    }
    return *progress;
}

bool Advance(AdventureState& state, const SideQuest& quest, std::string_view target) {
    const QuestStep* step = CurrentStep(state, quest);
    // A step with a board is refused here, so its puzzle cannot be skipped by reaching the target.
    if (!step || step->Target != target || step->Board)
        return false;
    Complete(state, quest);
    return true;
}

bool Place(AdventureState& state, const SideQuest& quest, int card, int slot, std::string& feedback) {
    // Stands for refusals made before the board rules are reached; those write their own text over
    // it.
    feedback = "Langkah ini belum tersedia.";
    const ActivityBoard* board = CurrentBoard(state, quest);
    // The order matters: an impossible move is turned away before Prepare can create a record, and
    // Prepare sizes the placements before they are indexed by card.
    return board && board->CanHold(card, slot) &&
           BoardMoves::Place(*board, Prepare(state, quest).Placements, card, slot, "Bagian ini sudah tepat.", feedback);
}

bool Commit(AdventureState& state, const SideQuest& quest, std::string& feedback) {
    feedback = BoardMoves::Unfinished;
    const ActivityBoard* board = CurrentBoard(state, quest);
    const SideQuestProgress* progress = Progress(state, quest.Id);
    // No record means that nothing has been placed yet, which counts as unfinished.
    if (!board || !progress || !board->Solved(progress->Placements))
        return false;
    Complete(state, quest);
    feedback = "Aktivitas selesai.";
    return true;
}

// Includes mandatory quests that are not open yet, since neither their day nor their requirements
// are looked at.
std::vector<const SideQuest*> PendingCases(const AdventureState& state, int chapter) {
    std::vector<const SideQuest*> pending;
    for (const SideQuest& quest : SideQuestContent::All())
        if (quest.Mandatory && quest.Chapter == chapter && !IsComplete(state, quest.Id))
            pending.push_back(&quest);
    return pending;
}

bool CasesDone(const AdventureState& state, int chapter) {
    // A chapter without mandatory quests is done from the start.
    return PendingCases(state, chapter).empty();
}

bool NpcVisible(const AdventureState& state, const QuestNpc& npc, std::span<const SideQuest> quests) {
    const auto bringsToTown = [&](const SideQuest& quest) {
        // A record keeps the giver in town after the quest is finished, when Available alone would
        // turn false.
        return quest.Giver == npc.Id && (Progress(state, quest.Id) || Available(state, quest));
    };
    return state.Day >= npc.AppearsOnDay &&
           (!npc.AppearsWithQuest || std::any_of(quests.begin(), quests.end(), bringsToTown));
}

const std::string& IdleLine(const AdventureState& state, const QuestNpc& npc) {
    // Both optional values are tested before either is read; if one is missing, the ordinary line
    // is used.
    return npc.IdleAfter && npc.AfterQuest && IsComplete(state, *npc.AfterQuest) ? *npc.IdleAfter : npc.Idle;
}

int Hearts(const AdventureState& state, std::string_view npc) {
    const NpcBond* bond = Lists::FindBy(state.Bonds, &NpcBond::Npc, npc);
    return bond ? bond->Hearts : 0;
}

void AddBond(AdventureState& state, std::string_view npc, int hearts) {
    // Leaves no record behind for a change of nothing, nor one with an empty name, which Valid
    // would reject.
    if (hearts == 0 || npc.empty())
        return;
    NpcBond* bond = Lists::FindBy(state.Bonds, &NpcBond::Npc, npc);
    if (!bond)
        bond = &state.Bonds.emplace_back(NpcBond{.Npc = std::string(npc)});
    // Limits the change rather than the sum: from 4 hearts, +3 adds only 1, and from 2 hearts, -5
    // takes only 2.
    bond->Hearts += std::clamp(hearts, -bond->Hearts, MaxHearts - bond->Hearts);
}

// Ids must be unique because a lookup returns a single record, which would leave a duplicate
// unseen.
bool Valid(const AdventureState& state) {
    return Lists::All(state.Cards, [](const std::string& id) { return StoryContent::Card(id) != nullptr; }) &&
           Distinct(state.Cards, [](std::string_view id) { return id; }) &&
           Lists::All(state.SideQuests, FitsItsQuest) && Distinct(state.SideQuests, &SideQuestProgress::Id) &&
           Lists::All(state.Items, [](const ItemStack& item) { return !item.Name.empty() && item.Quantity > 0; }) &&
           Lists::All(state.Bonds,
                      [](const NpcBond& bond) { return !bond.Npc.empty() && Within(bond.Hearts, 0, MaxHearts); });
}

} // namespace Dovi::Adventure::SideQuestRules
