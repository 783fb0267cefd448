/*
 * Applies the rules that move an adventure forward: answering tasks, filling boards, paying,
 * sleeping and changing chapter. A task takes one of three paths: questions go through Accept,
 * boards through Place and then CommitBoard, and encounters through CompleteEncounter. All three
 * record completion in Tasks, which CanStart reads to open later tasks and Finish reads to close
 * the chapter. Accept and CommitBoard check the money first and then share one payment step,
 * because spending itself checks nothing. StartChapter finally builds a new state from the
 * finished one.
 */
#include "model/rules/AdventureState.h"

#include "base/NumberFormat.h"
#include "model/content/AdventureContent.h"
#include "model/content/Lists.h"
#include "model/rules/BoardMoves.h"
#include "model/rules/SideQuestRules.h"

#include <fmt/core.h>

#include <stdexcept>

namespace Dovi::Adventure {
namespace {

/// What is paid for this task is the price bargained for every night after it.
constexpr std::string_view RentTask = "c1.rent";

// No night passes while a tutorial step is active or once the last day is reached: with MaxDay at
// 30, day 29 can still turn into day 30, but day 30 stays. CanSleep and PassNight share this test
// so that they cannot disagree.
bool NightCanPass(const AdventureState& state) {
    return state.TutorialStep == 0 && state.Day < AdventureState::MaxDay;
}

// Finds the task's entry or appends a blank one, so a task has one entry however often it is
// begun. Appending can move the whole vector, which makes any TaskProgress pointer or reference
// taken earlier invalid.
TaskProgress& Begin(AdventureState& state, const AdventureTask& task) {
    if (TaskProgress* progress = state.Progress(task.Id))
        return *progress;
    // A new entry starts at step 0, not complete, with no choices and no placements.
    return state.Tasks.emplace_back(TaskProgress{.Id = task.Id});
}

// The caller must have made sure that the money is there and that the task is not complete yet;
// neither is tested here, and a second call would charge the cost again.
void PayAndComplete(AdventureState& state, const AdventureTask& task, TaskProgress& progress) {
    state.Spend(task.Cost);
    // A rent task without a cost leaves the current nightly price alone instead of making the room
    // free.
    if (task.Id == RentTask && task.Cost > 0)
        state.RentPerDay = task.Cost;
    progress.Complete = true;
}

// Judges one answer. A right one is stored, moves Step on and puts the explanation in the journal;
// a wrong one only shows the explanation, so the player can try the same question again. Step must
// be a valid index into the task's steps, which Accept checks before calling.
bool AnswerStep(AdventureState& state, const AdventureTask& task, TaskProgress& progress, int option,
                std::string& feedback) {
    const PuzzleStep& step = task.Steps[progress.Step];
    if (!Lists::HasIndex(step.Options, option))
        return false;
    feedback = step.Explanation;
    if (option != step.Answer)
        return false;
    // Choices grows together with Step, so the two keep the same count.
    progress.Choices.push_back(option);
    ++progress.Step;
    state.Note(task.Title + ": " + step.Explanation);
    return true;
}

/// A free board teaches only what the player judged rightly.
void NoteLessons(AdventureState& state, const ActivityBoard& board, const std::vector<int>& placements) {
    // Notes, Answers and placements are read with the same index, so note i belongs to card i. On
    // a board that is not free every note is taken, and those Place has already written are
    // dropped as duplicates. On a free board with answers 0, 1, 2 and placements 0, 2, 2, only the
    // first and third notes reach the journal.
    for (std::size_t i = 0; i < board.Notes.size(); ++i)
        if (!board.Free || placements[i] == board.Answers[i])
            state.Note(board.Notes[i]);
}

// A free board can have an outcome for each tier. Other boards get NoTier, which is -1 and so no
// index, and fall back to the task's general outcome, as does a tier without a text of its own.
// The result refers into the task, so the task must outlive it.
const std::string& BoardOutcome(const AdventureTask& task, const std::vector<int>& placements) {
    const int tier = task.Board->Free ? task.Board->Tier(placements) : AdventureState::NoTier;
    return Lists::HasIndex(task.Outcomes, tier) ? task.Outcomes[tier] : task.Outcome;
}

} // namespace

// Null means that the task has not been begun, which callers must tell apart from begun but
// unfinished.
TaskProgress* AdventureState::Progress(std::string_view taskId) {
    return Lists::FindById(Tasks, taskId);
}

const TaskProgress* AdventureState::Progress(std::string_view taskId) const {
    return Lists::FindById(Tasks, taskId);
}

// A task that was never begun counts as not complete, so prerequisites can be tested without
// creating entries.
bool AdventureState::IsComplete(std::string_view taskId) const {
    const TaskProgress* progress = Progress(taskId);
    return progress && progress->Complete;
}

// Nothing starts once the chapter is completed. A task that is itself complete still passes, so
// the callers that change progress test for that separately. The side quest cases of the current
// chapter matter only to a task that asks for them.
bool AdventureState::CanStart(const AdventureTask& task) const {
    return !Completed && Lists::All(task.Prerequisites, [this](const std::string& id) { return IsComplete(id); }) &&
           (!task.NeedsCases || SideQuestRules::CasesDone(*this, Chapter));
}

void AdventureState::Note(std::string line) {
    Lists::AddOnce(Evidence, std::move(line));
}

int AdventureState::Shortfall(int amount) const {
    // The sum is done in 64 bits so that subtracting both balances cannot overflow an int. With
    // 100,000 in cash and 1,000,000 in the bank, an amount of 1,250,000 lacks 150,000, while
    // 50,000 gives a negative result that is raised to 0.
    return static_cast<int>(std::max<std::int64_t>(0, std::int64_t{amount} - Money - Bank));
}

// With 100,000 in cash, spending 150,000 empties the cash and takes 50,000 from the bank. The bank
// balance is not checked and would go negative if the two together were too small.
void AdventureState::Spend(int amount) {
    const int fromCash = std::min(amount, Money);
    Money -= fromCash;
    Bank -= amount - fromCash;
}

// A chapter may name a task that has to be done before the player may sleep; without one, only the
// tutorial and the day limit count.
bool AdventureState::CanSleep(const AdventureChapter& chapter) const {
    return NightCanPass(*this) && (!chapter.SleepAfter || IsComplete(*chapter.SleepAfter));
}

// Adds the clock to the test: sleep is possible from 18 to 23 and from 0 to 3, but no longer at 4.
bool AdventureState::CanSleep(const AdventureChapter& chapter, int hour) const {
    return CanSleep(chapter) && IsNightEnough(hour);
}

// Moves the day on without asking about the chapter or the hour. At the limit it returns false and
// the day stays as it is.
bool AdventureState::PassNight() {
    if (!NightCanPass(*this))
        return false;
    ++Day;
    return true;
}

// The hour is not looked at here; a caller that cares about it must ask the CanSleep that takes
// one. Rent is not charged either, that is the separate call to PayRent.
bool AdventureState::Sleep(const AdventureChapter& chapter) {
    return CanSleep(chapter) && PassNight();
}

// An empty result means that no rent is due. Otherwise the text tells whether the rent was paid in
// full or what is missing, and the bank balance is untouched in both cases.
std::optional<std::string> AdventureState::PayRent() {
    if (RentPerDay <= 0)
        return std::nullopt;
    if (Money >= RentPerDay) {
        Money -= RentPerDay;
        return fmt::format("Sewa kamar {} dibayar ke Bu Tini.", Rupiah(RentPerDay));
    }
    // The text must be made before the cash is emptied, or it would name the whole rent as
    // missing. With 30,000 in cash and a rent of 50,000 it names 20,000, and the 30,000 is taken.
    std::string owing =
        fmt::format("Sewa kamar hari ini kurang {} — bicarakan dengan Bu Tini besok.", Rupiah(RentPerDay - Money));
    Money = 0;
    // Note takes its own copy, so the text can still be returned. It carries no day, so the same
    // shortfall on a later night adds no second line.
    Note(owing);
    return owing;
}

// One call handles at most one question. With two questions, the first right answer moves Step
// from 0 to 1 and returns true; the second moves it to 2, where no question is left, and the same
// call goes on to payment.
bool AdventureState::Accept(const AdventureTask& task, int option, std::string& feedback) {
    feedback = "Selesaikan tugas sebelumnya dahulu.";
    // Boards and encounters are turned away because they are completed by their own methods,
    // CommitBoard and CompleteEncounter.
    if (task.IsEncounter() || task.Board || !CanStart(task))
        return false;
    TaskProgress& progress = Begin(*this, task);
    // CanStart lets a completed task through, so without this test a repeated call would pay
    // again.
    if (progress.Complete) {
        feedback = "Sudah selesai; hasilnya tersimpan di jurnal.";
        return false;
    }
    // A task without questions, or with all of them answered, skips this and goes to payment; the
    // option is then ignored.
    if (Lists::HasIndex(task.Steps, progress.Step) && !AnswerStep(*this, task, progress, option, feedback))
        return false;
    // Step may have just moved on, so the same test now asks whether another question follows. If
    // so, the feedback is the explanation of the answer just given.
    if (Lists::HasIndex(task.Steps, progress.Step))
        return true;
    // Only cash counts here, unlike on a board, where the bank helps. When cash is short the
    // answers stay recorded, so a later call with enough money goes straight to payment.
    if (Money < task.Cost) {
        feedback = fmt::format("Uangmu kurang {}. Selesaikan pembayarannya dulu.", Rupiah(task.Cost - Money));
        return false;
    }
    PayAndComplete(*this, task, progress);
    feedback = task.Outcome;
    return true;
}

// Makes sure that a board task has an entry whose placements match its board, and keeps those that
// already fit. The reference points into Tasks and is lost when another task is begun.
TaskProgress& AdventureState::PrepareBoard(const AdventureTask& task) {
    TaskProgress& progress = Begin(*this, task);
    // A new entry has no placements, and a stored list may not match the board. Either is replaced
    // by a blank one, because Place goes on to index it by card.
    if (task.Board && !task.Board->Fits(progress.Placements))
        progress.Placements = task.Board->BlankPlacements();
    return progress;
}

// Puts one card into a slot without completing the task; that is left to CommitBoard. A free board
// accepts any slot the card can go in, while on other boards BoardMoves decides.
bool AdventureState::Place(const AdventureTask& task, int card, int slot, std::string& feedback) {
    feedback = "Selesaikan tugas sebelumnya.";
    // The board is tested first because CanHold is called through it, and CanHold must come before
    // the placements are indexed by card.
    if (!task.Board || !CanStart(task) || !task.Board->CanHold(card, slot))
        return false;
    TaskProgress& progress = PrepareBoard(task);
    // A committed board is frozen; BoardTier still reads its placements afterwards.
    if (progress.Complete)
        return false;
    const ActivityBoard& board = *task.Board;
    // No judgement is given yet, and a later move simply overwrites this one. Right and wrong are
    // weighed at commit.
    if (board.Free) {
        progress.Placements[card] = slot;
        feedback = "Penilaianmu dicatat — masih bisa diubah sebelum disampaikan.";
        return true;
    }
    if (!BoardMoves::Place(board, progress.Placements, card, slot, "Bukti ini sudah tepat.", feedback))
        return false;
    // A card placed rightly teaches its note at once. A budget board waits, and its notes are
    // added by NoteLessons at commit.
    if (!board.IsBudget())
        Note(board.Notes[card]);
    return true;
}

// Completes a board task in order: the board must be solved, the money must suffice, then the
// questions are filled in, the cost is paid, the lessons are noted and the outcome is chosen. Both
// refusals come before the first change, so a refused commit leaves the state untouched.
bool AdventureState::CommitBoard(const AdventureTask& task, std::string& feedback) {
    feedback = BoardMoves::Unfinished;
    // Looks the entry up instead of creating it, so a board that was never opened is refused as
    // unfinished. The pointer stays good to the end because nothing below adds to Tasks.
    TaskProgress* progress = Progress(task.Id);
    // The order matters: the board and the entry must be known to exist before Solved is asked
    // about the placements.
    if (!task.Board || !CanStart(task) || !progress || progress->Complete || !task.Board->Solved(progress->Placements))
        return false;
    // Cash and bank count together, matching how Spend draws on both.
    if (Shortfall(task.Cost) > 0) {
        feedback = "Dana belum cukup; bicarakan bantuan sebelum membayar.";
        return false;
    }
    // The board stands in for the task's questions, so solving it answers them all.
    progress->Step = Lists::Count(task.Steps);
    // Choices is rebuilt with the right answers, so it has as many entries as Step says, just as
    // if the questions had been answered one by one.
    progress->Choices.clear();
    for (const PuzzleStep& step : task.Steps)
        progress->Choices.push_back(step.Answer);
    PayAndComplete(*this, task, *progress);
    NoteLessons(*this, *task.Board, progress->Placements);
    feedback = BoardOutcome(task, progress->Placements);
    return true;
}

// The tier is worked out again from the stored placements rather than saved. Only tasks of the
// current chapter are found, so an id from another chapter gives NoTier.
int AdventureState::BoardTier(std::string_view taskId) const {
    const AdventureTask* task = Lists::FindById(AdventureContent::Shared(Chapter).Tasks, taskId);
    if (!task || !task->Board || !task->Board->Free || !IsComplete(taskId))
        return NoTier;
    // Progress cannot be null here, because IsComplete is true only for a task with an entry.
    return task->Board->Tier(Progress(taskId)->Placements);
}

// An encounter is completed in one step, without questions, and its cost is not charged. A second
// call returns false, since the completed task is tested for here.
bool AdventureState::CompleteEncounter(std::string_view taskId) {
    const AdventureTask* task = Lists::FindById(AdventureContent::Shared(Chapter).Tasks, taskId);
    if (!task || !task->IsEncounter() || !CanStart(*task) || IsComplete(taskId))
        return false;
    Begin(*this, *task).Complete = true;
    return true;
}

void AdventureState::Finish(const AdventureChapter& chapter) {
    // Does nothing, and reports nothing, when the chapter is not the current one or a task is
    // still open. A caller can tell by reading Completed afterwards.
    if (chapter.Number != Chapter ||
        !Lists::All(chapter.Tasks, [this](const AdventureTask& task) { return IsComplete(task.Id); }))
        return;
    Completed = true;
    // A chapter played again is not listed twice.
    Lists::AddOnce(CompletedChapters, Chapter);
    // The inner minimum stops at the last chapter, and the outer maximum keeps a replay from
    // locking anything: finishing chapter 2 with 4 unlocked gives at most 3 inside, so 4 stays.
    HighestUnlocked = std::max(HighestUnlocked, std::min(AdventureContent::ChapterCount, Chapter + 1));
}

// Leaves this state as it is and returns a new one, so the caller has to store the result. Any
// chapter from 1 up to HighestUnlocked may be chosen, including one already completed.
AdventureState AdventureState::StartChapter(int chapter) const {
    if (chapter <= 0 || chapter > HighestUnlocked)
        throw std::out_of_range(fmt::format("chapter: {} is not unlocked", chapter));
    // A field not listed here falls back to its default: money, bank and rent return to their
    // starting values, and tasks, journal, holdings and debt are cleared. A new field that should
    // outlast a chapter must be added to this list, in the order in which the struct declares it.
    // ReadOnlySave is carried over so that a new chapter does not lift the ban on overwriting the
    // stored progress.
    return {.Chapter = chapter,
            .Area = AdventureContent::Shared(chapter).StartArea,
            .HighestUnlocked = HighestUnlocked,
            .Day = Day,
            .ReadOnlySave = ReadOnlySave,
            .CompletedChapters = CompletedChapters,
            .SideQuests = SideQuests,
            .Items = Items,
            .Bonds = Bonds,
            .PickedUp = PickedUp,
            .SeenStories = SeenStories,
            .Cards = Cards};
}

} // namespace Dovi::Adventure
