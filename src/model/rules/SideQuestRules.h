#pragma once

#include "model/content/SideQuest.h"
#include "model/rules/AdventureState.h"

/// Moves cases and quests along. Items, hearts, cards and scores are the caller's to hand out, from the step it
/// held before the call.
namespace Dovi::Adventure::SideQuestRules {

inline constexpr int MaxHearts = 5;

/// Both or neither.
struct OpenStep {
    const SideQuest* Quest = nullptr;
    const QuestStep* Step = nullptr;

    explicit operator bool() const { return Step != nullptr; }
};

SideQuestProgress* Progress(AdventureState& state, std::string_view questId);
const SideQuestProgress* Progress(const AdventureState& state, std::string_view questId);
bool IsComplete(const AdventureState& state, std::string_view questId);
bool Available(const AdventureState& state, const SideQuest& quest);
const QuestStep* CurrentStep(const AdventureState& state, const SideQuest& quest);

/// The first of the quests that is waiting on this target.
OpenStep StepAt(const AdventureState& state, std::span<const SideQuest> quests, std::string_view target);

/// The quest's record, made if need be, with placements that fit the current step's board.
SideQuestProgress& Prepare(AdventureState& state, const SideQuest& quest);

/// Completes a step that has no board. For a hand-over, the caller has already taken the item.
bool Advance(AdventureState& state, const SideQuest& quest, std::string_view target);
bool Place(AdventureState& state, const SideQuest& quest, int card, int slot, std::string& feedback);
bool Commit(AdventureState& state, const SideQuest& quest, std::string& feedback);

std::vector<const SideQuest*> PendingCases(const AdventureState& state, int chapter);
bool CasesDone(const AdventureState& state, int chapter);

bool NpcVisible(const AdventureState& state, const QuestNpc& npc, std::span<const SideQuest> quests);
const std::string& IdleLine(const AdventureState& state, const QuestNpc& npc);
int Hearts(const AdventureState& state, std::string_view npc);
void AddBond(AdventureState& state, std::string_view npc, int hearts);

bool Valid(const AdventureState& state);

} // namespace Dovi::Adventure::SideQuestRules
