#pragma once

#include "adventure/days/DayCycle.h"
#include "adventure/tasks/MainTasks.h"
#include "model/content/InvestmentCard.h"

namespace Dovi::Adventure {

/// What comes of speaking to a resident: a step of a case or side quest, with its rewards, or just a word.
class QuestSteps {
public:
    QuestSteps(ChapterSession& session, Screens& screens, Conversation& conversation, StoryPlayer& stories,
               BoardScreen& boards, MainTasks& tasks, DayCycle& days)
        : _session(session), _screens(screens), _conversation(conversation), _stories(stories), _boards(boards),
          _tasks(tasks), _days(days) {}

    void InteractQuestNpc(const std::string& id);

private:
    using OpenStep = SideQuestRules::OpenStep;

    void TalkTo(const QuestNpc& npc);
    void ConfirmGive(OpenStep open, const QuestNpc& npc);
    void AfterLines(OpenStep open);
    BoardSession SideBoard(OpenStep open);
    bool CheckRoomFor(const QuestStep& step) const;
    void FinishSideStep(OpenStep open);
    void PayRewards(const QuestStep& step);

    /// The card, unless the player had it already.
    const InvestmentCard* UnlockCard(std::string_view cardId);
    void Announce(OpenStep open, const InvestmentCard* newCard) const;

    ChapterSession& _session;
    Screens& _screens;
    Conversation& _conversation;
    StoryPlayer& _stories;
    BoardScreen& _boards;
    MainTasks& _tasks;
    DayCycle& _days;
};

} // namespace Dovi::Adventure
