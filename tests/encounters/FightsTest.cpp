/*
 * Plays the fights of chapters 2 to 5 through the real game on a virtual phone, by touch, mouse
 * and keys. Enter brings a chapter to the brink of its fight and calls Approach, which walks to
 * the point and opens it; after that a test acts through the phone or leaves the arena to an
 * ArenaBot. Chapter 2 is a battle of answers, while 3, 4 and 5 are arenas. The task remembered by
 * Enter is what Approach and Won go by, so Enter has to come first.
 */
#include "model/Autoplay.h"
#include "support/ChapterTest.h"
#include "support/FightBots.h"

namespace Dovi::Testing {
namespace {

using Style = ArenaBot::Style;

class Fights : public ChapterTest {
protected:
    /// Opens the chapter with everything before its fight done, and walks into the fight.
    void Enter(int chapter) {
        Adventure::Autoplay rules{StartOf(chapter)};
        _task = &rules.UpTo(Adventure::AdventureContent::EncounterId(chapter));
        // The state is moved to the task's area before the game opens, since Approach only walks
        // to a point in that area.
        rules.State.Area = _task->Area;
        Open(rules.State);
        Approach();
    }

    // Also called alone to take up the same fight again after leaving it.
    void Approach() {
        for (const auto* point : Scenes::FindAll<Adventure::AdventurePoint>())
            if (point->Target == _task->Target && point->Area == _task->Area)
                Drive::Walk(*Phone, point->Owner().Position());
        Phone->PressKey(Key::E);
        ReadOn();
    }

    bool Won() { return Stored().IsComplete(_task->Id); }
    // Looked up on each call, so it follows the arena of the latest Enter. An arena has to be
    // open.
    static auto& Arena() { return *Handle(Scenes::Find<Campaign::ActionEncounterController>()); }

    // The width in the picture's name keeps the screens apart, as in "battle-2400". Text in the
    // world may lie under the unsafe left edge; text of the interface may not.
    void ExpectReadable(const std::string& name) {
        Shot(fmt::format("{}-{}", name, Hardware.Size.x));
        for (const SeenText& text : Phone->Texts()) {
            EXPECT_TRUE(text.Fits) << text.Content;
            if (!text.InWorld) {
                EXPECT_GE(text.Area.Min.x, Hardware.Unsafe.Left) << text.Content;
            }
        }
    }

private:
    const Adventure::AdventureTask* _task = nullptr;
};

TEST_F(Fights, TwoThumbsThatHeedTheWarningBeatEveryBossUnhurt) {
    for (const int chapter : {3, 4, 5}) {
        Enter(chapter);
        ArenaBot bot(*Phone, Style::HeedsWarnings);
        EXPECT_TRUE(bot.Play() && Won()) << chapter;
        EXPECT_EQ(bot.HealthLeft, 100) << chapter;
    }
}

TEST_F(Fights, StandingAndSwingingCostsMoreEachChapterAndLosesTheLast) {
    int healthBefore = 100;
    for (const int chapter : {3, 4}) {
        Enter(chapter);
        ArenaBot bot(*Phone, Style::StandsAndSwings);
        EXPECT_TRUE(bot.Play()) << chapter;
        // The exchange hands back the previous health and stores the new one: chapter 3 has to end
        // below 100, and chapter 4 below whatever chapter 3 left.
        EXPECT_LT(bot.HealthLeft, std::exchange(healthBefore, bot.HealthLeft));
        RecordProperty(fmt::format("health{}", chapter), bot.HealthLeft);
    }
    Enter(5);
    EXPECT_FALSE(ArenaBot(*Phone, Style::StandsAndSwings).Play() || Won());
    // Read before the retry, which fills the boss up again.
    RecordProperty("boss5", Arena().Session().BossHP());
    ExpectReadable("arena-lost");
    Press("Coba lagi • tanpa biaya");
    EXPECT_TRUE(Phone->Shows("Keteguhan 100    Godaan 540"));
    EXPECT_TRUE(WinFight(*Phone) && Won());
}

TEST_F(Fights, KeysAndTheMouseFightToo) {
    Enter(3);
    Phone->Hold(Key::D);
    Phone->PressKey(Key::LeftShift);
    EXPECT_TRUE(Arena().Session().Dodging());
    // On foot this would take too long: at the 3 units a second that RulesTest relies on, 0.7 s
    // from x = -2 lead only to 0.1. The dodge makes up the rest.
    EXPECT_TRUE(Phone->WaitUntil([] { return Arena().Fight().PlayerPosition().x > 0.8f; }, 0.7f));
    Phone->Release(Key::D);
    Phone->PressKey(Key::Space);
    Phone->Wait(0.5f);
    Phone->Click({640, 300});
    Phone->Wait(0.5f);
    Phone->Tap({640, 300});
    Phone->Wait(0.5f);
    // Counts on all three strikes having landed, one each by key, mouse and touch. The half
    // seconds between them let one swing end before the next is asked for.
    EXPECT_TRUE(Phone->Shows("Godaan 276"));
}

TEST_F(Fights, AFlurryOfAttacksDoesNotPressRetry) {
    Enter(5);
    // A hundred presses 0.15 s apart make 15 s of hammering, which runs on past the defeat. The
    // result has to be still there afterwards.
    for (int press = 0; press < 100; ++press) {
        Phone->PressKey(Key::Space);
        Phone->Wait(0.15f);
    }
    EXPECT_TRUE(Phone->Shows("Tarik napas."));
    // After a short rest the very same key does press retry, which shows in the full health.
    Phone->Wait(0.6f);
    Phone->PressKey(Key::Space);
    EXPECT_TRUE(Phone->Shows("Keteguhan 100"));
}

TEST_F(Fights, APauseFreezesAndHidesTheArenaAndLeavingCostsNothing) {
    Enter(5);
    const int money = Stored().Money;
    Press("Jeda");
    // Long enough for a running boss to do harm, so the untouched 100 after resuming shows that
    // time stood still.
    Phone->Wait(20);
    EXPECT_FALSE(Phone->Shows("Keteguhan"));
    Press("Lanjutkan");
    EXPECT_TRUE(Phone->Shows("Keteguhan 100"));

    Phone->Wait(15);
    Press("Kembali ke checkpoint");
    EXPECT_TRUE(Game().CanExplore());
    EXPECT_FALSE(Won());
    EXPECT_EQ(Stored().Money, money);
}

TEST_F(Fights, TheBattleIsLeftLostRetriedPausedAndWon) {
    Enter(2);
    Phone->Press("Baca rujukan MUI");
    EXPECT_THAT(Phone->OpenedPages(), testing::ElementsAre(Build.References.CreditUrl));
    Phone->Press("Kembali ke checkpoint");
    ASSERT_TRUE(Game().CanExplore());

    Approach();
    // Three wrong answers at 34 each bring 100 down past zero, shown as 0, and the single right
    // one takes the opponent from 100 to 66.
    for (const bool rightly : {false, false, true, false})
        ASSERT_TRUE(AnswerBattle(*Phone, rightly));
    EXPECT_TRUE(Phone->Shows("Keteguhan 0/100  •  Godaan 66/100"));
    Phone->Wait(0.2f);
    Press("Coba lagi • tanpa biaya");
    Press("Jeda");
    Press("Lanjutkan");
    EXPECT_TRUE(Phone->Shows("Keteguhan 100/100  •  Godaan 100/100"));
    // After the retry and the pause something must still hold the focus, or keys would have
    // nothing to act on.
    EXPECT_NE(Focus::Current(), nullptr);
    EXPECT_TRUE(WinFight(*Phone) && Won());
}

TEST_F(Fights, ADoubleTapDoesNotSkipTheExplanation) {
    Enter(2);
    Phone->Wait(0.2f);
    // The button that closes the explanation appears where the third answer was, so the second tap
    // of a double tap lands on it.
    const Vec2 thirdAnswerAndContinue{640, 520};
    Phone->Tap(thirdAnswerAndContinue);
    Phone->Tap(thirdAnswerAndContinue);
    EXPECT_TRUE(Phone->FindButton("Lanjutkan"));
}

TEST_F(Fights, AnExplanationsButtonIsPressedTheMomentTheLookShowsItUsable) {
    Enter(2);
    Phone->Wait(0.2f);
    Phone->Tap({640, 520});
    const auto onwards = [&] { return Phone->FindButton("Lanjutkan"); };
    // The button is visible at first but marked as ignoring presses; the tap is made as soon as
    // that mark goes, with no extra wait.
    ASSERT_TRUE(onwards() && onwards()->Ignoring);
    ASSERT_TRUE(Phone->WaitUntil([&] { return !onwards()->Ignoring; }, 1));
    Phone->Tap(onwards()->Area.Center());
    EXPECT_FALSE(onwards());
}

TEST_F(Fights, WhilePausedTheBattleOffersNoAnswerAndOnceItDoesTheFirstTapIsTaken) {
    Enter(2);
    const Battle::BattleSession& session = *Handle(Scenes::Find<Battle::BattleEncounterController>())->Session();
    // The first answer of the current stage whose button is both on screen and ready for a press,
    // or nothing.
    const auto usableAnswer = [&]() -> std::optional<SeenButton> {
        for (const auto& response : session.Stage().Responses)
            if (const auto button = Phone->FindButton(response.Text); button && button->TakesPresses())
                return button;
        return std::nullopt;
    };
    ASSERT_TRUE(Phone->WaitUntil([&] { return usableAnswer().has_value(); }, 1));
    Press("Jeda");
    // Asked twice: right after the press on pause, when its menu may not be up yet, and again once
    // the menu's button can be used.
    EXPECT_FALSE(usableAnswer());
    ASSERT_TRUE(Phone->AwaitButton("Lanjutkan"));
    EXPECT_FALSE(usableAnswer());

    Press("Lanjutkan");
    ASSERT_TRUE(Phone->WaitUntil([&] { return usableAnswer().has_value(); }, 1));
    Phone->Tap(usableAnswer()->Area.Center());
    EXPECT_EQ(session.Phase(), Battle::BattlePhase::Feedback);
}

TEST_F(Fights, TheArenasButtonsIgnoreTapsOnlyWhileTheirMoveCannotStart) {
    using Session = Battle::ActionCombatSession;
    for (const auto& [label, started] :
         {std::pair("Serang\nSpasi", &Session::Attacking), {"Hindar\nShift", &Session::Dodging}}) {
        Enter(3);
        const Session& session = Arena().Session();
        const auto button = [&, label = label] { return Phone->FindButton(label).value(); };
        // The move has to start with the finger going down, which is why it is checked before the
        // finger is lifted.
        Phone->Touch(1, PointerPhase::Down, button().Area.Center());
        ASSERT_TRUE((session.*started)()) << label;
        Phone->Touch(1, PointerPhase::Up, button().Area.Center());
        // The button ignores presses without being disabled.
        EXPECT_TRUE(button().Enabled && !button().TakesPresses()) << label;

        // The moment the button takes presses again the old move must be over, and the next press
        // must start a new one. A button that woke too early would swallow that press.
        ASSERT_TRUE(Phone->WaitUntil([&] { return button().TakesPresses(); }, 2)) << label;
        ASSERT_FALSE((session.*started)()) << label;
        Phone->Touch(1, PointerPhase::Down, button().Area.Center());
        EXPECT_TRUE((session.*started)()) << label;
        Phone->Touch(1, PointerPhase::Up, button().Area.Center());
    }
}

TEST_F(Fights, EverythingIsReadableOnEveryScreen) {
    using Device = Drive::VirtualDevice::Settings;
    for (const auto& [device, chapter] : {std::pair{Device{}, 3},
                                          {Device{.Size = {2400, 1080}, .Unsafe = {.Left = 180, .Bottom = 40}}, 4},
                                          {Device{.Size = {1024, 768}}, 5}}) {
        // Set before Enter, so that the game opens on this screen and ExpectReadable measures
        // against it.
        Hardware = device;
        Enter(2);
        const Handle battle = Scenes::Find<Battle::BattleEncounterController>();
        for (int stage = 0; stage < 3; ++stage) {
            ExpectReadable("battle");
            for (int index = 0; index < 3; ++index) {
                const auto& response = battle->Definition->Stages[stage].Responses[index];
                // Stages 0 and 1 get their right answer and stage 2 its two wrong ones. Both kinds
                // of explanation are seen that way, and the battle stays open, since only a third
                // wrong answer would lose it.
                if (response.Correct == (stage < 2) && battle->Session()->StageIndex() == stage) {
                    Phone->Wait(0.2f);
                    Phone->Press(response.Text);
                    Phone->Wait(0.2f);
                    ExpectReadable(response.Correct ? "battle-right" : "battle-wrong");
                    Press("Lanjutkan");
                }
            }
        }

        Enter(chapter);
        Phone->Wait(0.6f);
        ExpectReadable("arena-warning");
        ArenaBot(*Phone, Style::HeedsWarnings).Play(3.5f);
        Phone->WaitUntil([] { return Arena().Fight().Phase() == Battle::BossPhase::Active; });
        Phone->PressKey(Key::Space);
        // Nine frames of 1/60 s are 0.15 s, which catches the strike while it is under way.
        Phone->Frames(9);
        ExpectReadable("arena-strike");
    }
}

} // namespace
} // namespace Dovi::Testing
