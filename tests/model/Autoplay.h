/*
 * Plays a chapter through its rules without any screen, so that tests can reach a given point with
 * a state the rules themselves produced. Chapter and UpTo walk the chapter's tasks in order, Task
 * plays one of them with any side quests it waits for, and Quest repeats Step until the quest is
 * complete. They all work on the one public State and pass their results through Move, which
 * throws on a refusal and otherwise calls AfterMove.
 */
#pragma once

#include "model/content/AdventureContent.h"
#include "model/content/Lists.h"
#include "model/content/SideQuestContent.h"
#include "model/rules/SideQuestRules.h"

#include <functional>
#include <stdexcept>

namespace Dovi::Adventure {

/// The placements that solve a board.
inline std::vector<int> Solution(const ActivityBoard& board) {
    if (!board.IsBudget())
        return board.Answers;
    std::vector<int> choice(board.Cards.size());
    // Tries each subset of cards as a bit pattern: 5 is binary 101 and picks cards 0 and 2. Six
    // cards make at most 64 tries. The first subset that solves the board is returned, not the
    // cheapest, and the card count must stay below the number of bits in an unsigned.
    for (unsigned chosen = 0; chosen < 1u << choice.size(); ++chosen) {
        for (std::size_t card = 0; card < choice.size(); ++card)
            choice[card] = chosen >> card & 1;
        if (board.Solved(choice))
            return choice;
    }
    throw std::runtime_error("no budget fits: " + board.Instruction);
}

/// Plays by the rules alone, as a player who knows every answer. Throws when a rule refuses.
struct Autoplay {
    AdventureState State;
    std::string Feedback;
    // Runs after each accepted move, so a caller can inspect the state between moves.
    std::function<void()> AfterMove = [] {};

    const AdventureChapter& Content() const { return AdventureContent::Shared(State.Chapter); }

    void Task(const AdventureTask& task) {
        if (task.NeedsCases)
            for (const SideQuest* pending : SideQuestRules::PendingCases(State, State.Chapter))
                Quest(*pending);
        if (task.IsEncounter())
            return Move(State.CompleteEncounter(task.Id), task.Id);
        // A task without a board gets a single Accept with answer 0, and a refusal of it throws.
        if (!task.Board)
            return Move(State.Accept(task, 0, Feedback), task.Id);
        int card = 0;
        for (const int slot : Solution(*task.Board))
            Move(State.Place(task, card++, slot, Feedback), task.Id);
        Move(State.CommitBoard(task, Feedback), task.Id);
    }

    /// Does what comes before the task, and returns it.
    const AdventureTask& UpTo(std::string_view id) {
        for (const AdventureTask& task : Content().Tasks) {
            if (task.Id == id)
                return task;
            // Completed tasks are passed over, so one play can be taken further by calling this
            // again with a later task.
            if (!State.IsComplete(task.Id))
                Task(task);
        }
        throw std::runtime_error("no task " + std::string(id));
    }

    void Chapter() {
        Task(UpTo(Content().Tasks.back().Id));
        // Finish reports nothing that is used here, so the Completed flag tells whether it was
        // accepted.
        State.Finish(Content());
        Move(State.Completed, Content().Title);
    }

    void Quest(const SideQuest& quest) {
        while (State.Day < quest.Day)
            Move(State.Sleep(Content()), "sleep");
        while (!SideQuestRules::IsComplete(State, quest.Id))
            Step(quest);
    }

    void Step(const SideQuest& quest) {
        const QuestStep* step = SideQuestRules::CurrentStep(State, quest);
        // Checked before the step is read: a quest without a current step throws here instead of
        // following a null pointer.
        Move(step != nullptr, quest.Id);
        // The stack must match in name and in a count of exactly 1. A stack of two would not be
        // erased, and the move would be refused.
        if (step->RequiredItem)
            Move(std::erase(State.Items, ItemStack{*step->RequiredItem, 1}) == 1, *step->RequiredItem);
        if (step->Board) {
            int card = 0;
            for (const int slot : Solution(*step->Board))
                Move(SideQuestRules::Place(State, quest, card++, slot, Feedback), step->Objective);
        }
        const bool done = step->Board ? SideQuestRules::Commit(State, quest, Feedback)
                                      : SideQuestRules::Advance(State, quest, step->Target);
        if (step->RewardItem)
            State.Items.push_back({*step->RewardItem, 1});
        if (step->Card)
            State.Cards.push_back(*step->Card);
        SideQuestRules::AddBond(State, step->Target, step->Bond);
        // Checked last, so that AfterMove sees the step together with its item, card and bond.
        Move(done, step->Objective);
    }

private:
    void Move(bool accepted, const std::string& what) {
        if (!accepted)
            throw std::runtime_error(what + " was refused: " + Feedback);
        AfterMove();
    }
};

} // namespace Dovi::Adventure
