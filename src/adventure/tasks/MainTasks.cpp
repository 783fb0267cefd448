/*
 * Leads the chapter's current task from the use of its target to its closing words. `Interact`
 * plays the scenes and the introduction, then `Begin` branches into a fight, a board or plain
 * talk. Progress that the state accepts goes through `Record`, and `Conclude` then speaks the
 * outcome and hands over to the ending. Balances are pulled into the session before the state
 * judges a step and pushed back in `Record`, so the order of those calls matters.
 */
#include "adventure/tasks/MainTasks.h"

#include "adventure/hud/Hud.h"
#include "framework/systems/TimeSystem.h"
#include "model/content/Lists.h"
#include "model/content/StoryContent.h"

#include <fmt/format.h>

namespace Dovi::Adventure {

void MainTasks::Interact(const std::string& target) {
    const AdventureTask* task = _session.CurrentTask();
    if (!task)
        return _ending.ShowEnding();
    const bool atTarget = target == task->Target && _session.State.Area == task->Area;
    // Waiting cases are checked before the target, so even the right target leads to a reminder
    // while residents still need help.
    if (_session.WaitingForCases(task))
        return RemindOfCases(*task, atTarget);
    if (!atTarget)
        return _session.Toast("Tugas berikutnya: " + task->Title, 5);

    // Set only past the early returns above, so `PuzzleStepIndex` reports on a task that was
    // really taken up, not on one merely hinted at.
    _task = task;
    // Two scenes are chained here, the speaker's and then the task's. One that was seen before, or
    // does not exist, passes straight on, so a second visit goes directly to the introduction.
    _stories.PlayStoryOnce(StoryContent::MainIntro(task->Speaker), [this, task] {
        _stories.PlayStoryOnce(StoryContent::TaskScene(task->Id), [this, task] { Introduce(*task); });
    });
}

void MainTasks::RemindOfCases(const AdventureTask& task, bool atTarget) {
    const SideQuestRules::OpenStep open = _session.OpenCaseStep();
    const std::string hint = open ? fmt::format("Kasus warga: {} — {}", open.Quest->Title, open.Step->Objective)
                                  : "Belum ada kabar baru hari ini • tidur di kamar kos";
    if (!atTarget)
        return _session.Toast(hint, 5);
    // At the target the speaker explains first and the hint follows as a toast; elsewhere the
    // toast comes alone.
    _conversation.Say(task.Speaker,
                      "Masih ada warga yang menunggu bantuanmu, lho. Bereskan dulu, ya. Nanti mampir lagi ke sini, "
                      "ceritakan semuanya.",
                      [this, hint] { _session.Toast(hint, 6); });
}

void MainTasks::Introduce(const AdventureTask& task) {
    if (task.Introduction.empty())
        Begin(task);
    else
        _conversation.Say(task.Speaker, task.Introduction, [this, &task] { Begin(task); });
}

void MainTasks::Begin(const AdventureTask& task) {
    if (task.IsEncounter()) {
        if (_session.State.CanStart(task))
            _encounters.BeginEncounter([this, &task] { EncounterWon(task); });
    } else if (task.Board) {
        // The board is prepared before the save, so the stored state already includes that
        // preparation.
        _session.State.PrepareBoard(task);
        _session.Save(true);
        _boards.OpenBoard(MainBoard(task));
    } else {
        CompleteTalk(task);
    }
}

void MainTasks::CompleteTalk(const AdventureTask& task) {
    if (auto* clock = Systems::TimeSystem::Instance())
        clock->SkipMinutes(task.SkipMinutes);
    std::string feedback;
    // Pulled before `Accept`, so the task is judged against current balances.
    _session.PullBalances();
    if (_session.State.Accept(task, 0, feedback))
        Record(task);
    // The feedback is copied into the callback, since an outro scene can outlast this call.
    _stories.PlayStoryOnce(StoryContent::TaskOutro(task.Id), [this, &task, feedback] { Conclude(task, feedback); });
}

// The callbacks keep a reference to the task, so it must outlive the board session.
BoardSession MainTasks::MainBoard(const AdventureTask& task) {
    const auto place = [this, &task](int card, int slot) {
        BoardSession::Answer answer;
        _session.PullBalances();
        answer.Accepted = _session.State.Place(task, card, slot, answer.Feedback);
        return answer;
    };
    // Placing a card changes the state without recording anything here; an accepted commit is what
    // saves, raises the event and starts the closing talk.
    const auto commit = [this, &task] {
        BoardSession::Answer answer;
        _session.PullBalances();
        answer.Accepted = _session.State.CommitBoard(task, answer.Feedback);
        if (answer.Accepted) {
            Record(task);
            Conclude(task, answer.Feedback);
        }
        return answer;
    };
    return {task.Id, task.Title, &*task.Board, [this, &task] { return _session.State.PrepareBoard(task).Placements; },
            place,   commit};
}

void MainTasks::EncounterWon(const AdventureTask& task) {
    _session.PullBalances();
    // A completion that the state refuses stops here, before balances are pushed or the event is
    // raised.
    if (!_session.State.CompleteEncounter(task.Id))
        return;
    Record(task);
    Conclude(task, task.Outcome);
}

// Balances go out before the save, and the event follows it, so listeners run once the save has
// been attempted. The HUD is refreshed last and so shows what they changed too.
void MainTasks::Record(const AdventureTask& task) {
    _session.PushBalances();
    _session.Save(true);
    ObjectiveCompleted.Raise(task.Id);
    _session.RefreshHud();
}

void MainTasks::Conclude(const AdventureTask& task, const std::string& outcome) {
    _conversation.Say(task.Speaker, outcome, [this] { _ending.FinishChapter(); });
}

void MainTasks::Discover() {
    if (_session.TutorialActive())
        return _session.Toast("Selesaikan atau lewati tutorial sebelum menjelajah", 4);
    const std::vector<std::string>& lines = _session.Content.Optional;
    const int area = _session.State.Area;
    // Areas past the end share the last line: with three lines, area 5 reads index 2. The list
    // must not be empty.
    const std::string& line = lines.at(std::min(std::size_t(area), lines.size() - 1));
    // The speaker stands before the bar and the words after it: "A|B" makes A say B.
    const std::size_t bar = line.find('|');
    _conversation.Say(line.substr(0, bar), line.substr(bar + 1), [this, area] {
        // The area was captured when the talk began. Chapter 2, area 3 is stored as
        // "c2.optional.3", and finding it again adds no second entry.
        Lists::AddOnce(_session.State.Discoveries, fmt::format("c{}.optional.{}", _session.Chapter(), area));
        _session.Save(true);
    });
}

std::string MainTasks::ObjectiveLine() const {
    const AdventureTask* task = _session.CurrentTask();
    if (!task)
        return "Perjalanan bab selesai";
    if (_session.WaitingForCases(task))
        return CaseObjective();
    const auto& tasks = _session.Content.Tasks;
    const auto done = std::count_if(tasks.begin(), tasks.end(),
                                    [&](const AdventureTask& each) { return _session.State.IsComplete(each.Id); });
    // The number shown is the task under way, not those finished: with two of five complete it
    // reads "TUGAS 3/5".
    return Hud::Objective(fmt::format("TUGAS {}/{}", done + 1, tasks.size()), task->Title);
}

std::string MainTasks::CaseObjective() const {
    const int day = _session.State.Day;
    if (const SideQuestRules::OpenStep open = _session.OpenCaseStep())
        return Hud::Objective(fmt::format("HARI {}  •  KASUS WARGA", day),
                              open.Quest->Title + " — " + open.Step->Objective);
    return Hud::Objective(fmt::format("HARI {}", day), "Belum ada kabar baru • pulang ke kamar kos dan tidur");
}

int MainTasks::PuzzleStepIndex() const {
    const TaskProgress* progress = _task ? _session.State.Progress(_task->Id) : nullptr;
    // A task taken up but without stored progress counts as step 0, which keeps it apart from -1
    // for no task.
    return !_task ? -1 : progress ? progress->Step : 0;
}

} // namespace Dovi::Adventure
