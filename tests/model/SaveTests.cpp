/*
 * Tests how an adventure is written to a preference store and read back, including damaged,
 * contradictory, older and newer saves. Encode and Decode turn a state into JSON and back; Store
 * and Load add the backup, the recovery copy and separate keys for unlocked and completed
 * chapters. The fixture keeps one in-memory store per test, so a test can write, spoil an entry
 * and reload as a restarted game would. Load reports what it did through Notice, and a state it
 * marks ReadOnlySave must not be stored.
 */
#include "base/Log.h"
#include "base/MemoryPreferenceStore.h"
#include "model/Autoplay.h"
#include "model/save/AdventureSave.h"

#include <gmock/gmock.h>

namespace Dovi::Adventure {
namespace {

using namespace AdventureSave;
using testing::ElementsAre;
using testing::StartsWith;

struct SavedGame : testing::Test {
    MemoryPreferenceStore Preferences;
    std::string Notice;

    AdventureState Reload() { return Load(Preferences, Notice); }

    // Call this after spoiling the store. The entries are copied before Reload, so a write made by
    // loading is caught as well as one made by the refused Store.
    void ExpectLockedAndUntouched() {
        const auto before = Preferences.All();
        const AdventureState state = Reload();
        EXPECT_TRUE(state.ReadOnlySave);
        EXPECT_THAT(Notice, StartsWith("Checkpoint tidak didukung atau rusak."));
        EXPECT_FALSE(Store(Preferences, state));
        EXPECT_EQ(Preferences.All(), before);
    }
};

TEST_F(SavedGame, TheWholeAdventureSurvivesARestartAfterEveryMove) {
    Autoplay play;
    // The ASSERTs return from this lambda and not from the test, so play goes on after a failure.
    // The lambda refers to play itself and therefore always stores the current state.
    play.AfterMove = [&] {
        ASSERT_TRUE(Store(Preferences, play.State)) << Encode(play.State);
        ASSERT_EQ(Reload(), play.State);
        ASSERT_EQ(Notice, "");
    };
    for (int chapter = 1; chapter <= 5; ++chapter) {
        // StartChapter returns a new state instead of changing the one it is called on, so the
        // result has to be assigned.
        play.State = play.State.StartChapter(chapter);
        play.Chapter();
    }
    for (const SideQuest& quest : SideQuestContent::All())
        play.Quest(quest);

    EXPECT_THAT(play.State.CompletedChapters, ElementsAre(1, 2, 3, 4, 5));
    EXPECT_EQ(play.State.Day, 7);
    EXPECT_EQ(play.State.SideQuests.size(), 22u);
    EXPECT_EQ(play.State.Cards.size(), 10u);
    EXPECT_TRUE(play.State.Items.empty()) << "every document was handed over";
    // These keys are kept beside the JSON. Their names are spelled out here so that renaming one,
    // which would lose players' progress, fails the test.
    EXPECT_EQ(Preferences.GetInt("Dovi_HasSave"), 1);
    EXPECT_EQ(Preferences.GetInt("Dovi_HighestChapterUnlocked"), 5);
    EXPECT_EQ(Preferences.GetInt("Dovi_SelectedChapter"), 5);
    EXPECT_EQ(Preferences.GetInt("Dovi_Chapter_3_Completed"), 1);
}

TEST_F(SavedGame, TheFormatStaysAsItIs) {
    // The round trip must match byte for byte, which pins field order, number format and the
    // unescaped dash. The values also have to agree with each other, because Decode rejects
    // contradictions: the holding started on day 2 and has paid 4 daily periods by day 6, and the
    // debt is 100,000 plus 5% less the 10,000 paid.
    const std::string json =
        R"({"Version":4,"Chapter":2,"Area":22,"Money":2000000,"Bank":0,"HighestUnlocked":3,)"
        R"("TutorialStep":0,"Day":6,"RentPerDay":40000,"HasPosition":true,"X":1.5,"Y":-500.0,)"
        R"("IntroductionSeen":true,"Completed":false,"CompletedChapters":[1],)"
        R"("Tasks":[{"Id":"c2.arrival","Step":0,"Complete":true,"Choices":[],"Placements":[]}],)"
        R"("Evidence":["a — \"b\""],"Discoveries":["c2.optional.0"],)"
        R"("SideQuests":[{"Id":"case.kas","Step":1,"Complete":false,"Placements":[0,-1,-1,0]}],)"
        R"("Items":[{"Name":"Es teh","Quantity":2}],"Bonds":[{"Npc":"npc:mira","Hearts":5}],)"
        R"("PickedUp":["koin"],"SeenStories":["intro:mira"],"Cards":["saham"],)"
        R"("Holdings":[{"Listing":"sukuk.pasar","Units":3,"StartDay":2,"PaidPeriods":4}],"Debt":95000,)"
        R"("DebtPrincipal":100000,"DebtDay":5,"DebtAccruedDay":6,"DebtPaid":10000,"PlaySeconds":812.25})";
    EXPECT_EQ(Encode(Decode(json).value()), json);
    // ReadOnlySave is not read from the text, unknown fields are skipped, and absent fields keep
    // their defaults.
    EXPECT_EQ(Decode(R"({"TutorialStep":5,"ReadOnlySave":true,"Other":[1]})"), AdventureState{.TutorialStep = 5});
}

TEST_F(SavedGame, DamagedTextIsUnreadable) {
    // Nesting this deep could exhaust the stack of a recursive parser. It is tried both at the top
    // level and under an unknown field, which still has to be parsed to be skipped.
    const std::string nest = std::string(200'000, '[') + std::string(200'000, ']');
    // The string holding a zero byte needs its explicit length, or it would end at {}. The large
    // numbers would turn into believable ones if they wrapped: 4294967306 is 2^32 + 10 and would
    // become 10 in 32 bits, and 18446744073709551615 would become -1. 1e300 fits a double but not
    // a float, and 1e999 fits neither.
    const std::string cases[] = {
        "",
        " \n",
        "null",
        "[]",
        "4",
        R"({"Money":10)",
        std::string("{}\0x", 4),
        "{\"Evidence\":[\"\xC3\"]}",
        nest,
        "{\"Other\":" + nest + ",\"Day\":2}",
        R"({"Money":"10"})",
        R"({"Money":1.5})",
        R"({"Money":null})",
        R"({"Money":4294967306})",
        R"({"RentPerDay":-2147483649})",
        R"({"RentPerDay":18446744073709551615})",
        R"({"PlaySeconds":1e300})",
        R"({"X":1e999})",
        R"({"Completed":0})",
        R"({"Tasks":null})",
        R"({"Tasks":{}})",
        R"({"Tasks":[null]})",
        R"({"Evidence":[7]})",
    };
    for (const std::string& text : cases)
        EXPECT_FALSE(Decode(text)) << text.substr(0, 60);
}

TEST_F(SavedGame, AStateAtOddsWithItselfIsInvalid) {
    const TaskProgress arrived{.Id = "c1.arrival", .Complete = true};
    // One entry for each of the eight cards of c1.menu, with -1 meaning not placed.
    const std::vector<int> blank(8, -1);
    // Builds an otherwise valid state in which c1.arrival is done and c1.menu has the given
    // progress, so that a case spells out just its odd part.
    const auto menu = [&](TaskProgress progress) {
        progress.Id = "c1.menu";
        return AdventureState{.Tasks = {arrived, progress}};
    };
    // Many cases sit one step past a limit, such as 2'000'001 for money or day 31. NaN fails each
    // ordered comparison, so a range check has to be written to reject it. The answers of c1.menu
    // are 1, 2, 0, 1: a first choice of 0 is wrong, five choices are one too many, and a complete
    // menu cannot have a blank board. Holdings and debts cannot start, pay or accrue later than
    // the current day.
    const AdventureState cases[] = {
        {.Version = 1},
        {.Chapter = 0},
        {.Chapter = 2},
        {.HighestUnlocked = 6},
        {.Area = 24},
        {.Money = 2'000'001},
        {.Bank = -1},
        {.Day = 0},
        {.Day = 31},
        {.X = 500.5f},
        {.Y = std::numeric_limits<float>::quiet_NaN()},
        {.PlaySeconds = -1},
        {.Completed = true},
        {.CompletedChapters = {2}},
        {.TutorialStep = 8},
        {.Area = 1, .TutorialStep = 1},
        {.TutorialStep = 5, .Tasks = {arrived}},
        {.Tasks = {{"c2.arrival"}}},
        {.Tasks = {arrived, arrived}},
        {.Tasks = {{"c1.meal"}}},
        menu({}),
        menu({.Placements = std::vector<int>(8, 2)}),
        menu({.Step = 1, .Placements = blank}),
        menu({.Step = 1, .Choices = {0}, .Placements = blank}),
        menu({.Step = 5, .Choices = {1, 2, 0, 1, 0}, .Placements = blank}),
        menu({.Step = 4, .Complete = true, .Choices = {1, 2, 0, 1}, .Placements = blank}),
        {.SideQuests = {{"case.lain"}}},
        {.SideQuests = {{"case.kas"}, {"case.kas"}}},
        {.SideQuests = {{"case.kas", 7}}},
        {.SideQuests = {{"case.kas", 6}}},
        {.SideQuests = {{"case.kas", 5, true}}},
        {.Items = {{"Es teh", 0}}},
        {.Bonds = {{"npc:mira", 6}}},
        {.Cards = {"kripto"}},
        {.Cards = {"emas", "emas"}},
        {.Holdings = {{"sukuk.lain", 1, 1}}},
        {.Holdings = {{"sukuk.pasar", 21, 1}}},
        {.Holdings = {{"sukuk.pasar", 1, 2}}},
        {.Holdings = {{"sukuk.pasar", 1, 1, 1}}},
        {.Day = 20, .Holdings = {{"sukuk.pasar", 1, 1, 7}}},
        {.DebtPaid = 1},
        {.Debt = 1, .DebtPrincipal = 5, .DebtDay = 1, .DebtAccruedDay = 1},
        {.Debt = 1, .DebtPrincipal = 100'000, .DebtDay = 1, .DebtAccruedDay = 2},
    };
    // Control case: the base state is valid, so the menu cases above fail because of what they
    // change.
    ASSERT_TRUE(menu({.Placements = blank}).Valid());
    for (const AdventureState& state : cases) {
        EXPECT_FALSE(Store(Preferences, state)) << Encode(state);
        EXPECT_FALSE(Decode(Encode(state))) << Encode(state);
    }
}

TEST_F(SavedGame, OlderVersionsAreBroughtUpToDate) {
    // The day is not carried over from version 3: 12 falls back to the default, while the money is
    // kept.
    EXPECT_EQ(Decode(R"({"Version":3,"Day":12,"Money":7})"), AdventureState{.Money = 7});

    Autoplay play{.State = {.Chapter = 3, .HighestUnlocked = 3}};
    play.Chapter();
    play.State.Version = 2;
    // std::erase compares whole values, so this removes the entry just as long as c3.encounter is
    // saved without steps, choices or placements. Reload must then put the task back as complete.
    std::erase(play.State.Tasks, TaskProgress{.Id = "c3.encounter", .Complete = true});
    Preferences.SetString("Dovi_Adventure_v2", "rusak");
    Preferences.SetString("Dovi_Adventure_v2_backup", Encode(play.State));
    EXPECT_TRUE(Reload().IsComplete("c3.encounter"));
    EXPECT_EQ(Notice, "Checkpoint diperbarui; progres dan bab terbuka dipertahankan.");

    // Once the current key is set, the version 2 entries are no longer fallen back on, even though
    // the good backup is still there.
    Preferences.SetString(Key, "");
    ExpectLockedAndUntouched();
}

TEST_F(SavedGame, ADamagedCopyGivesWayToTheBackupAndIsKept) {
    Store(Preferences, {.Day = 2});
    // The second Store moves the day 2 save into the backup, which is what Reload finds once the
    // main copy is spoiled.
    Store(Preferences, {.Day = 3});
    Preferences.SetString("Dovi_Adventure_v3", "rusak");
    EXPECT_EQ(Reload().Day, 2);
    EXPECT_EQ(Notice, "Progres dipulihkan dari cadangan; checkpoint lama tetap disimpan.");

    // Saving after a recovery moves the damaged text to its own key. The backup keeps day 2, as
    // overwriting it with the damaged copy would lose the last readable save.
    EXPECT_TRUE(Store(Preferences, {.Day = 4}));
    EXPECT_EQ(Preferences.GetString("Dovi_Adventure_v3_unreadable"), "rusak");
    EXPECT_EQ(Decode(Preferences.GetString("Dovi_Adventure_v3_backup")).value().Day, 2);

    Preferences.SetString(Key, "rusak lagi");
    EXPECT_FALSE(Store(Preferences, {})) << "there is nowhere to keep a second damaged copy";
    // With the backup gone too, nothing readable is left, so loading locks the save instead of
    // starting afresh over it.
    Preferences.DeleteKey(BackupKey);
    ExpectLockedAndUntouched();
}

TEST_F(SavedGame, ABackupFromBeforeTheLastUnlockKeepsTheUnlockedChapters) {
    AdventureState second{.HighestUnlocked = 2, .CompletedChapters = {1}};
    AdventureState third{.HighestUnlocked = 3, .CompletedChapters = {1, 2}};
    // The order matters: the second Store pushes chapter 2 into the backup while the separate keys
    // already record chapter 3 as unlocked. Recovery then combines the two, taking the position
    // from the backup and the unlocks from the keys.
    ASSERT_TRUE(Store(Preferences, second.StartChapter(2)));
    ASSERT_TRUE(Store(Preferences, third.StartChapter(3)));
    Preferences.SetString(Key, "rusak");

    const AdventureState restored = Reload();
    EXPECT_EQ(Notice, "Progres dipulihkan dari cadangan; checkpoint lama tetap disimpan.");
    EXPECT_EQ(restored.Chapter, 2);
    EXPECT_EQ(restored.HighestUnlocked, 3);
    EXPECT_THAT(restored.CompletedChapters, ElementsAre(1, 2));

    ASSERT_TRUE(Store(Preferences, restored));
    EXPECT_EQ(Preferences.GetInt(HighestUnlockedKey), 3);
    EXPECT_EQ(Reload().HighestUnlocked, 3);
    EXPECT_EQ(Preferences.GetString(RecoveryKey), "rusak");
}

TEST_F(SavedGame, ANewerVersionIsLeftAloneWhateverItsShape) {
    Preferences.SetString(BackupKey, Encode({}));
    // The version must be recognised before the other fields are judged: the second text has it
    // last, after types that this version cannot read. A readable backup must not be used in its
    // place, as that would replace newer progress.
    for (const char* newer : {R"({"Version":5})", R"({"Money":{"Cash":1},"Tasks":null,"Version":6})"}) {
        Preferences.SetString(Key, newer);
        ExpectLockedAndUntouched();
        EXPECT_FALSE(Store(Preferences, {}));
        EXPECT_EQ(Preferences.GetString(Key), newer);
    }
}

TEST_F(SavedGame, WithNoCopyTheUnlockedChaptersRemain) {
    EXPECT_EQ(Reload(), AdventureState{});

    Preferences.SetInt(CompletedKey(2), 1);
    EXPECT_TRUE(Reload().Valid()) << "a completed chapter counts as unlocked";

    // Both numbers are cut to the last chapter, 5. The area is 1 because chapter 5 begins there
    // with c5.arrival, and chapter 2 is still complete from the key set above.
    Preferences.SetInt(HighestUnlockedKey, 9);
    Preferences.SetInt(SelectedChapterKey, 7);
    EXPECT_EQ(Reload(), (AdventureState{.Chapter = 5, .Area = 1, .HighestUnlocked = 5, .CompletedChapters = {2}}));
    EXPECT_EQ(Notice, "");
}

TEST_F(SavedGame, AFailedWriteIsReported) {
    // Fails at the final step, when the values are flushed. Store has to catch the exception,
    // return false and log the reason.
    struct FullDisk : MemoryPreferenceStore {
        void Save() override { throw StoreError("penuh"); }
    } disk;
    std::vector<std::string> warnings;
    const Subscription listening = Log::Listen([&](Log::Level, std::string_view text) { warnings.emplace_back(text); });
    EXPECT_FALSE(Store(disk, {}));
    EXPECT_THAT(warnings, ElementsAre("Checkpoint belum tersimpan: penuh"));
}

} // namespace
} // namespace Dovi::Adventure
