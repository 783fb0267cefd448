#pragma once

#include "model/content/AdventureChapter.h"

#include <string_view>

namespace Dovi::Adventure {

struct TaskProgress {
    std::string Id;
    /// How many question steps are answered.
    int Step = 0;
    bool Complete = false;
    std::vector<int> Choices;
    std::vector<int> Placements;

    bool operator==(const TaskProgress&) const = default;
};

struct SideQuestProgress {
    std::string Id;
    /// The step to do next; the number of steps once complete.
    int Step = 0;
    bool Complete = false;
    /// On the current step's board.
    std::vector<int> Placements;

    bool operator==(const SideQuestProgress&) const = default;
};

struct ItemStack {
    std::string Name;
    int Quantity = 0;

    bool operator==(const ItemStack&) const = default;
};

struct NpcBond {
    std::string Npc;
    int Hearts = 0;

    bool operator==(const NpcBond&) const = default;
};

struct Holding {
    std::string Listing;
    int Units = 0;
    int StartDay = 0;
    int PaidPeriods = 0;

    bool operator==(const Holding&) const = default;
};

/// One player's whole adventure. Its fields, but for `ReadOnlySave`, are the saved game.
///
/// A rule that takes `feedback` always sets it to a sentence for the player, and changes nothing when it refuses.
/// A pointer or reference into one of the lists is good only until the next rule runs.
struct AdventureState {
    static constexpr int CurrentVersion = 4;
    static constexpr int MaxDay = 30;
    static constexpr int MaxBalance = 2'000'000;
    static constexpr int SleepFromHour = 18;
    static constexpr int SleepUntilHour = 4;
    static constexpr int TutorialSteps = 7;
    /// The tier of a board that has not been judged.
    static constexpr int NoTier = -1;

    int Version = CurrentVersion;
    int Chapter = 1;
    int Area = 0;
    int Money = 100'000;
    int Bank = 1'000'000;
    int HighestUnlocked = 1;
    /// 0 when no tutorial runs.
    int TutorialStep = 0;
    int Day = 1;
    int RentPerDay = 50'000;
    /// Set when stored progress exists that must not be written over.
    bool ReadOnlySave = false;
    bool HasPosition = false;
    float X = 0;
    float Y = -2.5f;
    bool IntroductionSeen = false;
    bool Completed = false;
    std::vector<int> CompletedChapters;
    std::vector<TaskProgress> Tasks;
    /// The journal.
    std::vector<std::string> Evidence;
    std::vector<std::string> Discoveries;
    std::vector<SideQuestProgress> SideQuests;
    std::vector<ItemStack> Items;
    std::vector<NpcBond> Bonds;
    std::vector<std::string> PickedUp;
    std::vector<std::string> SeenStories;
    std::vector<std::string> Cards;
    std::vector<Holding> Holdings;
    int Debt = 0;
    int DebtPrincipal = 0;
    int DebtDay = 0;
    int DebtAccruedDay = 0;
    int DebtPaid = 0;
    float PlaySeconds = 0;

    bool operator==(const AdventureState&) const = default;

    TaskProgress* Progress(std::string_view taskId);
    const TaskProgress* Progress(std::string_view taskId) const;
    bool IsComplete(std::string_view taskId) const;
    bool CanStart(const AdventureTask& task) const;

    /// Adds a line to the journal, unless it is there.
    void Note(std::string line);

    /// What cash and bank together lack to pay `amount`; 0 when they cover it.
    int Shortfall(int amount) const;
    /// Cash first, then the bank. There must be no shortfall.
    void Spend(int amount);

    static bool IsNightEnough(int hour) { return hour < SleepUntilHour || hour >= SleepFromHour; }
    bool CanSleep(const AdventureChapter& chapter) const;
    bool CanSleep(const AdventureChapter& chapter, int hour) const;
    bool PassNight();
    bool Sleep(const AdventureChapter& chapter);
    /// From cash alone; what is missing goes into the journal. Says nothing when there is no rent.
    std::optional<std::string> PayRent();

    /// Answers the current question of a task without a board, and completes the task after the last.
    bool Accept(const AdventureTask& task, int option, std::string& feedback);
    TaskProgress& PrepareBoard(const AdventureTask& task);
    bool Place(const AdventureTask& task, int card, int slot, std::string& feedback);
    bool CommitBoard(const AdventureTask& task, std::string& feedback);
    /// The tier of a committed free board of this chapter, else `NoTier`.
    int BoardTier(std::string_view taskId) const;
    bool CompleteEncounter(std::string_view taskId);

    /// Completes the chapter and unlocks the next, provided that every task is done.
    void Finish(const AdventureChapter& chapter);
    /// A fresh start that keeps the day and what belongs to the town. Throws std::out_of_range for a locked chapter.
    [[nodiscard]] AdventureState StartChapter(int chapter) const;

    /// Whether the state agrees with itself and with the content. No other state is loaded or stored.
    bool Valid() const;
};

} // namespace Dovi::Adventure
