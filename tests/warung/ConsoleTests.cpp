/*
 * Works the playtest console through keys and buttons and checks its effect on the running
 * session, the stored save and the time scale. OpenConsole switches the console on in the build
 * settings, opens a chapter and presses F1; without that setting the same key shows nothing. The
 * list of warp names is tested directly, with no game running.
 */
#include "adventure/console/ConsoleLink.h"
#include "framework/systems/CurrencySystem.h"
#include "model/Autoplay.h"
#include "support/ChapterTest.h"

namespace Dovi::Testing {
namespace {

class Console : public ChapterTest {
protected:
    void OpenConsole(const State& state) {
        Build.Console = true;
        Open(state);
        Phone->PressKey(Key::F1);
    }
};

TEST_F(Console, PlayersHaveNone) {
    Open(StartOf(2));
    Phone->PressKey(Key::F1);
    EXPECT_FALSE(Phone->Shows("Playtest Console"));
}

TEST_F(Console, ItWarpsToEveryAreaOfEveryChapter) {
    for (int chapter = 1; chapter <= 5; ++chapter) {
        OpenConsole(StartOf(chapter));
        Shot(fmt::format("console-{}", chapter));
        for (const std::string& area : Game().Content().Areas) {
            Press("Warp to: " + area);
            // The position must equal the area's spawn exactly, so the warp has to be done by the
            // time the press returns.
            EXPECT_EQ(Session().PlayerPosition(), Session().Spawns.at(std::size_t(Session().AreaIndex(area))));

            EXPECT_EQ(Session().AreaName(), area);
        }
        Press("Close Console (F1)");
        EXPECT_FALSE(Phone->Shows("Playtest Console"));
    }
}

TEST(ConsoleWarps, StopAtTheLastSpawnPointAndStandInForMissingNames) {
    using Adventure::ConsoleLink;
    const std::vector<std::string> town(20, "Jalan");
    // Names are cut to the number of spawn points but not padded: two names for five points stay
    // two. With no names at all, numbered ones stand in, one per point and at most four, so nine
    // points end at "Area 3".
    EXPECT_EQ(ConsoleLink::WarpNames(town, 12).size(), 12u);
    EXPECT_EQ(ConsoleLink::WarpNames({"Kos", "Pasar"}, 5), (std::vector<std::string>{"Kos", "Pasar"}));
    EXPECT_EQ(ConsoleLink::WarpNames({}, 3), (std::vector<std::string>{"Area 0", "Area 1", "Area 2"}));
    EXPECT_EQ(ConsoleLink::WarpNames({}, 9).back(), "Area 3");
    EXPECT_TRUE(ConsoleLink::WarpNames(town, 0).empty());
}

TEST_F(Console, ASpeedHoldsWhileItIsHiddenAndEndsWithTheChapter) {
    OpenConsole(StartOf(2));
    Press("2.5x (Fast)");
    Phone->PressKey(Key::Backquote);
    // The speed belongs to the game and not to the open panel, so hiding the panel leaves it at
    // 2.5.
    EXPECT_EQ(Time::Scale(), 2.5f);
    Phone->PressKey(Key::Backquote);
    Press("1x (Normal)");
    Phone->PressKey(Key::F1);
    EXPECT_EQ(Time::Scale(), 1);

    Phone->PressKey(Key::F1);
    Press("5x (Ultra)");
    Phone->Frames();
    EXPECT_EQ(Time::Scale(), 5);
    Scenes::Load("MainMenu");
    // Leaving the chapter has to restore normal time, or the menu would run at five times the
    // speed.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Console, ItSkipsTheTutorialAddsCashAndFinishesOnlyAPlayedChapter) {
    State fresh = StartOf(1);
    fresh.TutorialStep = 1;
    OpenConsole(fresh);
    Press("Skip Tutorial");
    Press("Add Rp 100.000 Cash");
    Press("Skip / Finish Current Task");
    // The task is still the first one and the chapter is not completed, so the button did not skip
    // ahead on a fresh save.
    EXPECT_TRUE(Phone->Shows("Current Task: " + Game().Content().Tasks.front().Id));
    EXPECT_EQ(Stored().TutorialStep, 0);
    EXPECT_EQ(Stored().Money, fresh.Money + 100'000);
    EXPECT_FALSE(Stored().Completed);

    OpenConsole(StartOf(3));
    // Brings the state through the last task by the rules alone, then puts it back into the
    // running game. The same button now completes the chapter.
    Adventure::Autoplay rules{Game().State()};
    rules.Task(rules.UpTo(Game().Content().Tasks.back().Id));
    Game().State() = rules.State;
    Press("Skip / Finish Current Task");
    EXPECT_TRUE(Stored().Completed);
}

} // namespace
} // namespace Dovi::Testing
