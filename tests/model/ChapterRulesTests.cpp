/*
 * Checks the rules of boards, tasks, nights and chapter restarts directly on the state, with no
 * screen. Small boards and tasks written in place pin down single rules, while Autoplay brings a
 * real chapter to the task under test. From there the tests make moves by hand, right and wrong,
 * and compare the return value, the feedback and the state that is left.
 */
#include "model/Autoplay.h"

#include <gmock/gmock.h>

namespace Dovi::Adventure {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using Values = std::vector<int>;

TEST(Board, ABudgetNeedsEachNeedOnceWithinTheLimit) {
    const ActivityBoard board{.Kind = Kinds::Budget,
                              .Cards = {"rice", "soup", "tea", "juice", "sweet", "cake"},
                              .Costs = {12'000, 1'000, 6'000, 9'000, 2'000, 2'001},
                              .Groups = {0, 0, 1, 1, -1, -1},
                              .Limit = 20'000};
    // Rice and tea cost 18,000 and cover groups 0 and 1. The sweet makes exactly 20,000, which
    // still passes, but the cake makes 20,001. Rice with juice is 21,000. Rice, soup and tea stay
    // within the limit at 19,000 but fill group 0 twice. Rice alone leaves group 1 open. The last
    // two have one value too few and one too many.
    const std::pair<Values, bool> cases[] = {
        {{1, -1, 1, 0, 0, 0}, true}, {{1, 0, 1, 0, 1, 0}, true},     {{1, 0, 1, 0, 0, 1}, false},
        {{1, 0, 0, 1, 0, 0}, false}, {{1, 1, 1, 0, 0, 0}, false},    {{1, 0, 0, 0, 0, 0}, false},
        {{1, 0, 1, 0, 0}, false},    {{1, 0, 1, 0, 0, 0, 0}, false},
    };
    for (const auto& [values, solved] : cases)
        EXPECT_EQ(board.Solved(values), solved) << testing::PrintToString(values);
    EXPECT_EQ(board.Score(Values{0, 0, 0, 0, 0, 0}), 0) << "it has no answers to score against";
}

TEST(Board, TiersGoByHalves) {
    const ActivityBoard board{.Free = true, .Cards = {"a", "b", "c"}, .Slots = {"x", "y"}, .Answers = {0, 0, 0}};
    // Three right of three give tier 2, and the surplus fourth value changes nothing. Two of three
    // are at least half and give 1, one of three gives 0.
    EXPECT_EQ(board.Tier(Values{0, 0, 0, 0}), 2);
    EXPECT_EQ(board.Tier(Values{0, 0, 1}), 1);
    EXPECT_EQ(board.Tier(Values{0, 1, 1}), 0);
    // A free board counts as solved once its cards are all placed, even wrongly. A card at -1 is
    // not placed.
    EXPECT_TRUE(board.Solved(Values{1, 1, 1}));
    EXPECT_FALSE(board.Solved(Values{0, 0, -1}));
}

TEST(Tasks, QuestionsAreAskedOnceAndPaymentCanWait) {
    const AdventureTask task{.Id = "quiz",
                             .Title = "Kuis",
                             .Outcome = "Beres.",
                             .Cost = 120'000,
                             .Steps = {{.Explanation = "Satu.", .Answer = 1, .Options = {"a", "b"}},
                                       {.Explanation = "Dua.", .Options = {"a", "b"}}}};
    AdventureState state;
    std::string feedback;
    // The options are 0 and 1, so 2 is out of range. The wrong 0 then brings the explanation, and
    // 1 moves on to the second question.
    EXPECT_FALSE(state.Accept(task, 2, feedback));
    EXPECT_FALSE(state.Accept(task, 0, feedback));
    EXPECT_EQ(feedback, "Satu.");
    EXPECT_TRUE(state.Accept(task, 1, feedback));
    // Answer 0 is right for the second question, but the task costs 120,000 and the player has
    // 100,000, so it is refused for the money.
    EXPECT_FALSE(state.Accept(task, 0, feedback));
    EXPECT_EQ(feedback, "Uangmu kurang Rp20.000. Selesaikan pembayarannya dulu.");

    state.Money = 120'000;
    // With the questions behind, -1 is enough to pay: the answers given earlier were kept and are
    // not asked for again.
    EXPECT_TRUE(state.Accept(task, -1, feedback));
    EXPECT_EQ(feedback, "Beres.");
    EXPECT_EQ(state.Money, 0);
    EXPECT_THAT(state.Evidence, ElementsAre("Kuis: Satu.", "Kuis: Dua."));
    EXPECT_FALSE(state.Accept(task, 0, feedback));
    EXPECT_EQ(feedback, "Sudah selesai; hasilnya tersimpan di jurnal.");
}

TEST(Tasks, NoneCanBeDoneOutOfTurnOrByTheWrongRule) {
    Autoplay play{.State = {.Chapter = 2, .HighestUnlocked = 2}};
    const AdventureChapter& chapter = play.Content();
    EXPECT_FALSE(play.State.Accept(chapter.Tasks[1], 0, play.Feedback));
    EXPECT_FALSE(play.State.Place(chapter.Tasks[2], 0, 0, play.Feedback));
    EXPECT_FALSE(play.State.CompleteEncounter("c2.encounter"));
    EXPECT_FALSE(play.State.CompleteEncounter("c2.arrival"));
    play.State.Finish(chapter);
    // The refused moves and the early Finish must leave no trace, so the whole state is compared
    // with a fresh one.
    EXPECT_EQ(play.State, (AdventureState{.Chapter = 2, .HighestUnlocked = 2}));

    // UpTo makes these tasks due, so the refusals come from using Accept on them and not from
    // their turn.
    EXPECT_FALSE(play.State.Accept(play.UpTo("c2.expenses"), 0, play.Feedback));
    EXPECT_FALSE(play.State.Accept(play.UpTo("c2.encounter"), 0, play.Feedback));
}

TEST(Tasks, WinningAnEncounterThatHasARecordLeavesAStateThatSaves) {
    Autoplay play{.State = {.Chapter = 3, .HighestUnlocked = 3}};
    // Preparing the board gives the encounter a record before it is won. Winning must leave a
    // state that is still valid.
    play.State.PrepareBoard(play.UpTo("c3.encounter"));
    EXPECT_TRUE(play.State.CompleteEncounter("c3.encounter"));
    EXPECT_FALSE(play.State.CompleteEncounter("c3.encounter"));
    EXPECT_TRUE(play.State.Valid());
}

TEST(Tasks, ASortBoardKeepsOnlyRightCards) {
    Autoplay play;
    const AdventureTask& task = play.UpTo("c1.resolve");
    const std::string& note = task.Board->Notes[1];
    // The board has cards 0 to 3, so card 4 does not exist.
    EXPECT_FALSE(play.State.Place(task, 4, 0, play.Feedback));
    // A wrong slot shows the card's note as feedback but does not enter it as evidence. The right
    // slot does, and from then on the card cannot be moved.
    EXPECT_FALSE(play.State.Place(task, 1, 0, play.Feedback));
    EXPECT_EQ(play.Feedback, note);
    EXPECT_THAT(play.State.Evidence, Not(Contains(note)));
    EXPECT_TRUE(play.State.Place(task, 1, 1, play.Feedback));
    EXPECT_THAT(play.State.Evidence, Contains(note));
    EXPECT_FALSE(play.State.Place(task, 1, 2, play.Feedback));
    EXPECT_EQ(play.Feedback, "Bukti ini sudah tepat.");
    EXPECT_FALSE(play.State.CommitBoard(task, play.Feedback));
    // Just card 1 has been kept. The -1 entries are cards still open, which is why the commit
    // above was refused.
    EXPECT_THAT(play.State.Progress(task.Id)->Placements, ElementsAre(-1, 1, -1, -1));
}

TEST(Tasks, ABillTakesCashThenBankAndIsPaidOnce) {
    Autoplay play;
    const AdventureTask& task = play.UpTo("c1.resolve");
    // Cash and bank together hold 17,999, one short of the bill of 18,000. The cards are placed
    // before the commit throws, so a further commit is all that is needed later.
    play.State.Money = 10'000;
    play.State.Bank = 7'999;
    EXPECT_ANY_THROW(play.Task(task));
    EXPECT_EQ(play.Feedback, "Dana belum cukup; bicarakan bantuan sebelum membayar.");

    play.State.Bank = 50'000;
    EXPECT_TRUE(play.State.CommitBoard(task, play.Feedback));
    EXPECT_FALSE(play.State.CommitBoard(task, play.Feedback));
    EXPECT_EQ(play.State.Money, 0);
    // The cash of 10,000 goes first and the bank gives the remaining 8,000. The second commit
    // takes nothing.
    EXPECT_EQ(play.State.Bank, 42'000);
}

TEST(Tasks, BuSitiFollowsTheJudgementRightOrWrong) {
    // One judgement for each tier, in the order 0, 1, 2.
    const Values judgements[] = {{1, 1, 1, 1}, {0, 1, 1, 1}, {0, 0, 0, 1}};
    for (int tier = 0; tier < 3; ++tier) {
        Autoplay play;
        const AdventureTask& offer = play.UpTo("c1.offer");
        for (int card = 0; card < 4; ++card) {
            // Each card goes to slot 0 first and then to its final slot, which shows that this
            // board lets a card be placed again before the commit.
            EXPECT_TRUE(play.State.Place(offer, card, 0, play.Feedback));
            EXPECT_TRUE(play.State.Place(offer, card, judgements[tier][card], play.Feedback));
        }
        // All cards are placed, yet the tier stays at -1 until the commit.
        EXPECT_EQ(play.State.BoardTier("c1.offer"), -1);
        ASSERT_TRUE(play.State.CommitBoard(offer, play.Feedback));
        EXPECT_EQ(play.State.BoardTier("c1.offer"), tier);
        EXPECT_EQ(play.Feedback, offer.Outcomes.at(tier));
        // The first note is evidence when card 0 ends in slot 0. For tier 0 the card was moved
        // away again, and its note must not remain.
        EXPECT_EQ(Lists::Contains(play.State.Evidence, offer.Board->Notes[0]), tier > 0);
        EXPECT_TRUE(play.State.Valid());
    }
}

TEST(Nights, SleepWaitsForARoomAndTheFinaleForTheCases) {
    Autoplay play;
    play.UpTo("c1.room");
    // The play stops just before the room task, so there is nowhere to sleep yet.
    EXPECT_FALSE(play.State.Sleep(play.Content()));
    const AdventureTask& finale = play.UpTo("c1.finale");
    // UpTo has done the tasks before the finale but not the cases it waits for, as those are
    // played when the finale itself is.
    EXPECT_FALSE(play.State.CanStart(finale));
    // The hours for sleeping run past midnight: 18 and 3 are allowed, 4 and 17 are not.
    for (const int hour : {3, 4, 17, 18})
        EXPECT_EQ(play.State.CanSleep(play.Content(), hour), hour == 3 || hour == 18) << hour;

    // One night leads from day 29 to 30, and no night leads beyond it.
    play.State.Day = 29;
    EXPECT_TRUE(play.State.Sleep(play.Content()));
    EXPECT_FALSE(play.State.Sleep(play.Content()));
    EXPECT_FALSE(play.State.PassNight());
    EXPECT_EQ(play.State.Day, 30);
    EXPECT_FALSE(AdventureState{.TutorialStep = 1}.PassNight());
}

TEST(Nights, TheBargainedRentComesFromCashAlone) {
    Autoplay play;
    play.UpTo("c1.finale");
    EXPECT_EQ(play.State.PayRent(), "Sewa kamar Rp40.000 dibayar ke Bu Tini.");
    EXPECT_EQ(play.State.Money, 2'000);

    const std::string owing = "Sewa kamar hari ini kurang Rp10.000 — bicarakan dengan Bu Tini besok.";
    for (int night = 0; night < 2; ++night) {
        // The rent is 40,000, so 30,000 in cash is taken whole and 10,000 stays owing. The bank is
        // left alone however full it is, and two such nights write the same line into the evidence
        // once.
        play.State.Money = 30'000;
        EXPECT_EQ(play.State.PayRent(), owing);
    }
    EXPECT_EQ(play.State.Money, 0);
    EXPECT_EQ(play.State.Bank, 1'000'000);
    EXPECT_THAT(play.State.Evidence, Contains(owing).Times(1));
}

TEST(Chapters, ARestartKeepsTheTownAndDropsTheRest) {
    AdventureState kept{.HighestUnlocked = 3,
                        .Day = 9,
                        .ReadOnlySave = true,
                        .CompletedChapters = {1, 2},
                        .SideQuests = {{"dosen.loan", 1}},
                        .Items = {{"Es teh", 2}},
                        .Bonds = {{"npc:tara", 3}},
                        .PickedUp = {"koin"},
                        .SeenStories = {"intro:tara"},
                        .Cards = {"emas"}};
    // The copy is filled with things that belong to a single chapter. After the restart they must
    // be gone, while the fields set above stay.
    AdventureState played = kept;
    played.Money = played.RentPerDay = played.Debt = 5;
    played.Completed = played.HasPosition = true;
    played.Tasks = {{"c1.arrival"}};
    played.Evidence = played.Discoveries = {"x"};
    played.Holdings = {{"sukuk.pasar", 1, 9}};

    // Besides dropping things, the restart sets the chapter asked for and, for chapter 3, area 2.
    kept.Chapter = 3;
    kept.Area = 2;
    EXPECT_EQ(played.StartChapter(3), kept);
    // Three chapters are unlocked, so 4 is just past the range and 0 just before it.
    EXPECT_THROW((void)played.StartChapter(4), std::out_of_range);
    EXPECT_THROW((void)played.StartChapter(0), std::out_of_range);
}

} // namespace
} // namespace Dovi::Adventure
