/*
 * Plays long stretches of the game from the menu and checks what the store holds afterwards. The
 * demo runs once for each set of hands and ratings, and each run must reach its own aftermath. The
 * other tests play the full game, one to replay a finished chapter, the other to sleep and open
 * side cases early before going on to an ending.
 */
#include "playthroughs/PlaythroughTest.h"

#include "framework/core/ChapterProgress.h"
#include "model/content/CaseContent.h"
#include "model/content/SideQuestContent.h"
#include "model/content/StoryContent.h"

namespace Dovi::Testing {
namespace {

using namespace Adventure;

struct DemoRun {
    Playtester::Hands With;
    std::vector<std::string> Ratings;
    const char* Aftermath;
};

// Google Test finds this by its name and prints the aftermath for a failing parameter instead of
// its raw bytes.
void PrintTo(const DemoRun& run, std::ostream* out) {
    *out << run.Aftermath;
}

struct Demo : PlaythroughTest, testing::WithParamInterface<DemoRun> {};

TEST_P(Demo, GoesFromTheMenuThroughTheFirstDayToTheCredits) {
    Build.Demo = true;
    Launch(GetParam().With);
    Tester->Ratings = GetParam().Ratings;
    std::set<int> lessons;
    // Noted before each step, with 0 also standing for the menu. The set is sorted and free of
    // repeats, so the check below demands that each lesson from 1 to 7 was seen and none beyond.
    Tester->OnStep.Add([&] { lessons.insert(Playtester::Session() ? Session().State.TutorialStep : 0); });

    Tester->PlayUntil([this] { return Phone->Shows("DOVI — DEMO"); });
    EXPECT_THAT(lessons, testing::ElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
    EXPECT_EQ(Stored().Day, 2);
    EXPECT_THAT(Stored().SeenStories, testing::IsSupersetOf({GetParam().Aftermath, "demo:outro"}));
    Tester->PlayUntil([] { return Scenes::ActiveName() == Core::SceneNames::MainMenu; });
}

std::string HandsName(Playtester::Hands hands) {
    switch (hands) {
    case Playtester::Hands::Keys: return "Keys";
    case Playtester::Hands::Touch: return "Touch";
    case Playtester::Hands::Mouse: return "Mouse";
    }
    return "";
}

constexpr char Danger[] = "Tanda bahaya", Fair[] = "Syarat yang wajar";
// Three dangers and then fair for the rest leads to a refusal, fair throughout to a signature, and
// danger throughout to a pending offer. The index keeps the test names unique, as in Keys0 and
// Keys2.
INSTANTIATE_TEST_SUITE_P(
    Hands, Demo,
    testing::Values(DemoRun{Playtester::Hands::Keys, {Danger, Danger, Danger, Fair}, "aftermath:c1.offer.refused"},
                    DemoRun{Playtester::Hands::Touch, {Fair}, "aftermath:c1.offer.signed"},
                    DemoRun{Playtester::Hands::Keys, {Danger}, "aftermath:c1.offer.pending"},
                    DemoRun{Playtester::Hands::Mouse, {Danger}, "aftermath:c1.offer.pending"}),
    [](const auto& run) { return HandsName(run.param.With) + std::to_string(run.index); });

using Story = PlaythroughTest;

TEST_F(Story, AFinishedChapterCanBeReplayedWithoutLosingTheOthers) {
    Launch();
    PlayToTheEnd();
    EXPECT_THAT(Stored().CompletedChapters, testing::UnorderedElementsAre(1, 2, 3, 4, 5));

    Phone->Wait(1);
    Tester->Press("Lanjutkan");
    Phone->Wait(1);
    Tester->Press(AdventureContent::Shared(3).Title);
    Tester->BackToWorld();
    // Standing at the first task shows that the chapter began anew.
    EXPECT_EQ(Game().CurrentTaskId(), AdventureContent::Shared(3).Tasks.front().Id);
    Tester->PlayUntil([] { return IsShowing(Activity::Ending); });
    EXPECT_EQ(Stored().HighestUnlocked, 5);
    // Exactly one of each is allowed, so finishing chapter 3 again must not list it twice.
    EXPECT_THAT(Stored().CompletedChapters, testing::UnorderedElementsAre(1, 2, 3, 4, 5));
}

TEST_F(Story, SleepingAWeekAndOpeningEveryCaseAtOnceLeavesNobodyStuck) {
    Launch();
    Tester->PlayUntil([] { return HasDone("c1.rent"); });
    // Visit waits for night at the bed, and the loop relies on each visit bringing a new day.
    while (Session().State.Day < 7)
        Tester->Visit(CaseContent::Bed);

    // Every case is taken as far as it goes without handing anything over, which fills the bag.
    for (const SideQuest& open : CaseContent::All())
        for (std::size_t i = 0; i < open.Steps.size(); ++i)
            if (const QuestStep* step = SideQuestRules::CurrentStep(Session().State, open);
                step && step->Kind != Kinds::Give)
                Tester->Visit(step->Target);
    // Steps that give something away were left out above, so what the cases handed over is still
    // in the bag.
    EXPECT_EQ(Session().State.Items.size(), 5u);

    Tester->PlayUntil([] { return IsShowing(Activity::Ending); });
    EXPECT_THAT(Stored().Items, testing::IsEmpty());
}

} // namespace
} // namespace Dovi::Testing
