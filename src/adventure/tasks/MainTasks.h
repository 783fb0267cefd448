#pragma once

#include "adventure/boards/BoardScreen.h"
#include "adventure/ending/Ending.h"
#include "adventure/screens/Conversation.h"
#include "adventure/tasks/EncounterHandOff.h"

namespace Dovi::Adventure {

/// Turns what the player uses in the world into progress on the chapter's tasks and discoveries.
class MainTasks {
public:
    MainTasks(ChapterSession& session, Conversation& conversation, StoryPlayer& stories, BoardScreen& boards,
              EncounterHandOff& encounters, Ending& ending)
        : _session(session), _conversation(conversation), _stories(stories), _boards(boards), _encounters(encounters),
          _ending(ending) {}

    void Interact(const std::string& target);
    void Discover();

    std::string ObjectiveLine() const;

    /// How many question steps of the task last taken up are answered; -1 before any.
    int PuzzleStepIndex() const;

    Event<const std::string& /*taskId*/> ObjectiveCompleted;

private:
    std::string CaseObjective() const;
    void RemindOfCases(const AdventureTask& task, bool atTarget);
    void Introduce(const AdventureTask& task);
    void Begin(const AdventureTask& task);
    void CompleteTalk(const AdventureTask& task);
    BoardSession MainBoard(const AdventureTask& task);
    void EncounterWon(const AdventureTask& task);
    void Record(const AdventureTask& task);
    void Conclude(const AdventureTask& task, const std::string& outcome);

    ChapterSession& _session;
    Conversation& _conversation;
    StoryPlayer& _stories;
    BoardScreen& _boards;
    EncounterHandOff& _encounters;
    Ending& _ending;
    const AdventureTask* _task = nullptr;
};

} // namespace Dovi::Adventure
