#pragma once

#include "model/content/SideQuest.h"

// The cases and quests as they are written, in cases/ and quests/. Their steps' kinds are left to `SettleKinds`.

namespace Dovi::Adventure {

/// A step with a board is of the board's kind, one that wants an item is a hand-over, and the rest are talk.
inline void SettleKinds(SideQuest& quest) {
    for (QuestStep& step : quest.Steps)
        step.Kind = step.Board ? step.Board->Kind : step.RequiredItem ? Kinds::Give : Kinds::Talk;
}

namespace CaseContent {

SideQuest HiddenPrice();
SideQuest EndowedLand();
SideQuest SmallChange();
SideQuest ClubCash();
SideQuest LateWage();
SideQuest ShopTab();

} // namespace CaseContent

namespace SideQuestContent {

/// What differs between one investment quest and the next: meet the teacher, play the board, take the card.
struct InvestmentLesson {
    std::string Id;
    std::string Giver;
    std::string Card;
    std::string Title;
    std::string Theme;
    std::vector<std::string> Meet;
    ActivityBoard Board;
    std::string BoardOutcome;
    std::vector<std::string> Close;
};

std::vector<QuestNpc> Residents();
std::vector<SideQuest> FanQuests();
std::vector<SideQuest> FriendshipQuests();
/// Each teacher sends the player on to the next.
std::vector<InvestmentLesson> InvestmentLessons();

} // namespace SideQuestContent
} // namespace Dovi::Adventure
