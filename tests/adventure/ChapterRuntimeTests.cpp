/*
 * Plays whole chapters on a simulated phone and checks the running game against what was stored.
 * Most tests build a save with StartOf or Before, open it, act through keys, taps or walking, and
 * then look at the texts, buttons and current activity. Before completes the earlier tasks
 * directly on the state, so a test can start at the task it is about. Making the store fail and
 * reopening the game show what survives a failed save or a closed game.
 */
#include "support/ChapterTest.h"

#include "framework/core/Accessibility.h"
#include "framework/systems/CurrencySystem.h"
#include "framework/systems/TimeSystem.h"
#include "model/content/CaseContent.h"
#include "model/content/StoryContent.h"

namespace Dovi::Testing {
namespace {

using namespace Adventure;
using Systems::CurrencySystem;
using testing::HasSubstr;

struct ChapterRuntime : ChapterTest {
    /// A save in which the chapter's tasks before that one are done, or all of them, and every story is seen.
    static State Before(int chapter, std::string_view taskId = {}) {
        State state = StartOf(chapter);
        // With every story marked as seen, none opens in front of the task under test.
        for (const StoryScene& scene : StoryContent::AllScenes())
            state.SeenStories.push_back(scene.Id);
        for (const AdventureTask& task : AdventureContent::Shared(chapter).Tasks) {
            // Set before the check for the wanted task, so that the save stands in that task's
            // area. An empty id matches no task, which leaves all of them done and the area that
            // of the last.
            state.Area = task.Area;
            if (task.Id == taskId)
                break;
            Complete(state, task);
        }
        return state;
    }

    // Encounters are marked complete directly, tasks without a board are accepted with option 0,
    // and boards are filled in and committed until the state counts them as complete.
    static void Complete(State& state, const AdventureTask& task) {
        std::string feedback;
        if (task.IsEncounter())
            state.CompleteEncounter(task.Id);
        else if (!task.Board)
            state.Accept(task, 0, feedback);
        // A budget board has no listed answer to copy, so each round tries another selection, with
        // one bit per card: mask 5, binary 101, picks cards 0 and 2 and leaves card 1. Other
        // boards take their answers as they are, and the mask makes no difference to them.
        for (unsigned mask = 0; task.Board && !state.IsComplete(task.Id); ++mask) {
            auto& placements = state.PrepareBoard(task).Placements;
            for (std::size_t card = 0; card < placements.size(); ++card)
                placements[card] = task.Board->IsBudget() ? int(mask >> card & 1) : task.Board->Answers[card];
            state.CommitBoard(task, feedback);
        }
    }

    // Walks to wherever the guide points, so the current task decides the target. ReadOn then
    // passes the talk that using it may open.
    void UseCurrentTarget() {
        Drive::Walk(*Phone, Game().Features()->Guide.Guide()->Position());
        Phone->Wait(0.2f);
        Phone->PressKey(Key::E);
        ReadOn();
    }

    void PassTheDocument() {
        Phone->Wait(0.2f);
        Phone->PressKey(Key::Enter);
    }

    // The finish button is enabled only once the board is solved, which ends the loop. The hint
    // button changes its label on the way, so whichever of the two is there gets pressed.
    void SolveWithHints() {
        while (!Phone->FindButton("Selesaikan aktivitas").value().Enabled)
            Press(Phone->FindButton("Petunjuk") ? "Petunjuk" : "Terapkan satu panduan");
    }

    // Looks through the quads of a freshly composed frame, so a picture counts only if it is
    // really drawn, not merely loaded.
    bool Draws(std::string_view picture) {
        const auto& quads = Phone->App().Compose().Quads;
        return std::any_of(quads.begin(), quads.end(),
                           [&](const Quad& quad) { return quad.Source->Name() == picture; });
    }

    /// How much of the text with exactly this content shows through its button's state; -1 for none.
    static float LabelAlpha(std::string_view content) {
        for (const Text* text : Scenes::FindAll<Text>())
            if (text->Content() == content)
                return text->StateTint.A;
        return -1;
    }

    /// The index of the first text that contains this, in drawing order; -1 for none.
    int DepthOf(std::string_view part) const {
        // A higher index is drawn later and so lies on top, which lets tests compare two texts to
        // see which covers the other.
        const auto texts = Phone->Texts();
        const auto found = std::find_if(texts.begin(), texts.end(),
                                        [&](const SeenText& t) { return t.Content.find(part) != std::string::npos; });
        return found == texts.end() ? -1 : int(found - texts.begin());
    }
};

TEST_F(ChapterRuntime, ContinuingResumesWhereThePlayerStoodEvenAgainstAnObstacle) {
    Open(StartOf(1));
    const Vec2 atm = Scenes::FindByName("ATM")->Position();
    // Starts just below the machine and keeps walking up against it for a second, so the position
    // to restore is one pressed against an obstacle.
    Drive::Walk(*Phone, atm + Vec2(0, -0.6f));
    Phone->Hold(Key::W);
    Phone->Wait(1);
    const Vec2 stood = Session().PlayerPosition();
    Phone->App().Close();
    Reopen();
    EXPECT_LT(Distance(Session().PlayerPosition(), stood), 0.02f);
}

TEST_F(ChapterRuntime, AChapterClosedJustAfterItsLastTaskFinishesAndAdvancesOnlyOnceStored) {
    // Every task is done but the chapter is still 2, as when the game closes between the last task
    // and the ending. Opening such a save has to finish the chapter and unlock the next.
    Open(Before(2));
    EXPECT_TRUE(Phone->Shows("BAB 2 SELESAI"));
    EXPECT_EQ(Stored().HighestUnlocked, 3);
    Press("Baca rujukan MUI");
    EXPECT_THAT(Phone->OpenedPages(), testing::ElementsAre(Build.References.CreditUrl));

    // While the store fails, the press must leave the chapter at 2 and say why, so that the player
    // can try again.
    Store.Fails = true;
    Press("Lanjut ke bab 3");
    EXPECT_EQ(Session().State.Chapter, 2);
    EXPECT_TRUE(Phone->Shows("Checkpoint belum tersimpan."));
    // Takes the expected failure out of the log before the attempt that should succeed.
    Phone->TakeLog();

    Store.Fails = false;
    Press("Lanjut ke bab 3");
    Phone->SetBackground(true);
    EXPECT_EQ(Stored().Chapter, 3);
    // A position from chapter 2 would be meaningless in chapter 3, so none is stored. The money is
    // that of a fresh state, since State() makes a new one.
    EXPECT_FALSE(Stored().HasPosition);
    EXPECT_EQ(Stored().Money, State().Money);
}

TEST_F(ChapterRuntime, AMealIsPaidFromWhatThePlayerHasNow) {
    Open(Before(1, "c1.resolve"));
    const int price = Session().CurrentTask()->Cost;
    UseCurrentTarget();
    PassTheDocument();
    SolveWithHints();
    // Withdrawn while the board is already open, so the payment must use the balance at the moment
    // of finishing and not one remembered from opening. With the starting cash as base, the result
    // is 50'000 more, less the price.
    CurrencySystem::Instance()->Withdraw(50'000);
    Press("Selesaikan aktivitas");
    EXPECT_EQ(Stored().Money, State().Money + 50'000 - price);
    EXPECT_EQ(Stored().Bank, State().Bank - 50'000);
}

TEST_F(ChapterRuntime, OnASolvedBoardTheHintHasNothingToMoveAndTakesNoPress) {
    Open(Before(1, "c1.resolve"));
    UseCurrentTarget();
    PassTheDocument();
    SolveWithHints();
    // Past the moment in which the redrawn board ignores every press.
    ASSERT_TRUE(Phone->AwaitButton("Selesaikan aktivitas"));
    const SeenButton hint = Phone->FindButton("Terapkan satu panduan").value();
    // Still drawn as enabled, yet it takes no press: the two are separate properties of a button.
    EXPECT_TRUE(hint.Enabled && !hint.TakesPresses());
}

TEST_F(ChapterRuntime, CashBeyondTheLimitGoesToTheBankInsteadOfSpoilingTheSave) {
    Open(StartOf(1));
    // Cash stops at 2'000'000 and the excess moves on. Cash and bank together end at 3'100'000,
    // which is the 2'000'000 added here plus the 1'100'000 the player had, so nothing is lost.
    CurrencySystem::Instance()->AddMoney(2'000'000);
    Phone->PressKey(Key::Escape);
    EXPECT_TRUE(Phone->Shows("JEDA / PROGRES DISIMPAN"));
    EXPECT_EQ(Stored().Money, 2'000'000);
    EXPECT_EQ(Stored().Bank, 1'100'000);
    // The running balance has to agree with the save, or the next save would undo the transfer.
    EXPECT_EQ(CurrencySystem::Instance()->BankBalance(), 1'100'000);
}

TEST_F(ChapterRuntime, ThePauseCardStopsTheClockAndOwnsUpToAFailedSave) {
    Open(StartOf(1));
    Store.Fails = true;
    Phone->PressKey(Key::Escape);
    // Read after the pause has opened, so the five seconds that follow must not move the clock at
    // all.
    const std::string time = Systems::TimeSystem::Instance()->GetFormattedTime();
    Phone->Wait(5);
    EXPECT_EQ(Systems::TimeSystem::Instance()->GetFormattedTime(), time);
    EXPECT_TRUE(Phone->Shows("JEDA / PROGRES BELUM TERSIMPAN"));

    Press("Simpan & menu utama");
    Phone->Wait(1);
    // The message has to lie above the pause card, where the player can see it.
    EXPECT_GT(DepthOf("Checkpoint belum tersimpan."), DepthOf("Simpan & menu utama"));
    EXPECT_THAT(Phone->TakeLog(), testing::Each(HasSubstr("Checkpoint belum tersimpan")));

    // The card must correct its own heading once a save succeeds.
    Store.Fails = false;
    Press("Simpan checkpoint");
    EXPECT_TRUE(Phone->Shows("JEDA / PROGRES DISIMPAN"));
}

TEST_F(ChapterRuntime, ANewScreensButtonLooksTheSameWhileItIgnoresPressesAndTakesOneOnceTheLookSaysSo) {
    Open(StartOf(1));
    const auto resume = [&] { return Phone->FindButton("Lanjutkan").value(); };
    // Copies the pixels inside the button's area, so the two looks are compared exactly as drawn.
    const auto face = [&] {
        const Bitmap& picture = Phone->Picture();
        const Rect area = resume().Area;
        std::vector<Color32> pixels;
        for (int y = int(area.Min.y); y < int(area.Max.y); ++y)
            for (int x = int(area.Min.x); x < int(area.Max.x); ++x)
                pixels.push_back(picture.At(x, y));
        return pixels;
    };
    Phone->PressKey(Key::Escape);
    // Just after a screen opens, its buttons are enabled but ignore presses for a moment, which
    // keeps a tap meant for the previous screen from landing on this one.
    ASSERT_TRUE(resume().Enabled && resume().Ignoring);
    const auto guardedFace = face();
    ASSERT_TRUE(Phone->WaitUntil([&] { return !resume().Ignoring; }, 1));
    EXPECT_TRUE(face() == guardedFace);
    Phone->Tap(resume().Area.Center());
    EXPECT_EQ(Game().Activity(), Activity::World);

    // The same tap, made while the button still ignores presses, has to leave the pause open.
    Phone->PressKey(Key::Escape);
    ASSERT_TRUE(resume().Ignoring);
    Phone->Tap(resume().Area.Center());
    EXPECT_EQ(Game().Activity(), Activity::Pause);
}

TEST_F(ChapterRuntime, ThroughADoorTheHudAndTheHotbarTakeTheFirstTapThatTheLookShowsUsable) {
    for (const auto& [label, opens] :
         {std::pair("Tas", Activity::Bag), {"Jurnal", Activity::Journal}, {"Slot 1", Activity::Item}}) {
        State state = StartOf(1);
        // Slot 1 needs an item, because an empty slot takes no presses.
        state.Items = {{CaseContent::PriceList, 1}};
        Open(state);
        const World::SceneDoor* door =
            Game().Features()->Routes.NextDoor(Session().State.Area, Session().AreaIndex("Depan stasiun"));
        ASSERT_EQ(Drive::FailureOf(Drive::Walk(*Phone, door->Owner().Position())), "");
        Press("Ya");

        // The HUD is back before the fade has lifted, and ignores presses until it has.
        bool ignored = false;
        // Besides waiting, this notes whether the button was ever there without taking presses;
        // otherwise the test could pass without meeting the fade. The label is copied into the
        // lambda because it is a structured binding, which not every compiler captures directly.
        const auto takesPresses = [&, label = label] {
            const auto button = Phone->FindButton(label);
            ignored |= button && button->Enabled && !button->TakesPresses();
            return button && button->TakesPresses();
        };
        ASSERT_TRUE(Phone->WaitUntil(takesPresses, 3)) << label;
        EXPECT_TRUE(ignored) << label;
        // Tapped once and at once: a button that says it takes presses must act on the very first.
        Phone->Tap(Phone->FindButton(label)->Area.Center());
        EXPECT_EQ(Game().Activity(), opens) << label;
    }
}

TEST_F(ChapterRuntime, ASettingRedrawsTheScreenBeneathAndLeavesTheHudUnderIt) {
    Open(Before(1, "c1.menu"));
    UseCurrentTarget();
    // DepthOf gives -1 for a missing text, which as an unsigned index is out of range, so at()
    // throws instead of reading a wrong entry.
    const float normal = Phone->Texts().at(std::size_t(DepthOf("Petunjuk"))).Size;
    Phone->PressKey(Key::Escape);
    Press("Ukuran teks: normal");
    Press("Lanjutkan");
    EXPECT_GT(Phone->Texts().at(std::size_t(DepthOf("Petunjuk"))).Size, normal);
    // Redrawing the board after the setting must not lift the HUD over it, nor make the HUD's
    // phone button reachable.
    EXPECT_LT(DepthOf("Logika Finansial"), DepthOf("ANGGARAN"));
    EXPECT_FALSE(Phone->FindButton("HP"));
}

TEST_F(ChapterRuntime, AFightCanBePausedWithASettingChangedAndTheHudStaysAway) {
    // The order of these cases matters, because a setting carries over to the next game. Chapter 3
    // turns normal movement into reduced, chapter 4 therefore finds the reduced label and turns it
    // back, and chapter 5 finds normal again.
    for (const auto& [chapter, setting] : {std::pair(2, "Joystick: tetap"), std::pair(3, "Gerakan: normal"),
                                           std::pair(4, "Gerakan: dikurangi"), std::pair(5, "Gerakan: normal")}) {
        Open(Before(chapter, AdventureContent::EncounterId(chapter)));
        UseCurrentTarget();
        ASSERT_EQ(Game().Activity(), Activity::Combat);
        Phone->PressKey(Key::Escape);
        Press(setting);
        Press("Lanjutkan");
        EXPECT_EQ(Game().Activity(), Activity::Combat);
        EXPECT_FALSE(Phone->Shows("Logika Finansial"));
    }
}

TEST_F(ChapterRuntime, WalkingOnGivesUpAHudButtonReachedWithTab) {
    Open(StartOf(1));
    Phone->PressKey(Key::Tab);
    // Walking has to drop this focus; if it stayed, Space would press the HUD button instead of
    // leaving the world as it is.
    ASSERT_NE(Focus::Current(), nullptr);
    Drive::Walk(*Phone, Session().PlayerPosition() + Vec2(1, 0));
    Phone->PressKey(Key::Space);
    EXPECT_EQ(Game().Activity(), Activity::World);
}

TEST_F(ChapterRuntime, TabLeadsToTheHudOnlyUntilTheFirstScreenHasOpened) {
    Open(StartOf(2));
    Phone->PressKey(Key::Tab);
    ASSERT_TRUE(Phone->FindButton("HP").value().Focused);

    Phone->PressKey(Key::J);
    ASSERT_EQ(Game().Activity(), Activity::Journal);
    Phone->PressKey(Key::Escape);
    // Six presses, since a single one could miss a button further along the order.
    for (int tabs = 0; tabs < 6; ++tabs) {
        Phone->PressKey(Key::Tab);
        EXPECT_EQ(Focus::Current(), nullptr);
    }
    Phone->PressKey(Key::Space);
    EXPECT_EQ(Game().Activity(), Activity::World);

    // Every screen keeps a key of its own, so the HUD stays usable without Tab. Escape both opens
    // the pause and closes each of these screens.
    for (const auto& [key, screen] : {std::pair(Key::J, Activity::Journal), std::pair(Key::I, Activity::Bag),
                                      std::pair(Key::P, Activity::Phone), std::pair(Key::Escape, Activity::Pause)}) {
        Phone->PressKey(key);
        EXPECT_EQ(Game().Activity(), screen);
        Phone->PressKey(Key::Escape);
        EXPECT_EQ(Game().Activity(), Activity::World);
    }
}

TEST_F(ChapterRuntime, TheStorysButtonsGrowWithLargeText) {
    for (const auto& [large, next, skip] : {std::tuple(0, 20.f, 16.f), std::tuple(1, 23.f, 18.f)}) {
        // Stored before the game opens, so the story is laid out in the chosen size from the
        // start.
        Store.SetInt(Core::Accessibility::LargeTextKey, large);
        State state = StartOf(2);
        state.IntroductionSeen = false;
        Open(state);
        ASSERT_EQ(Game().Activity(), Activity::Dialogue);
        const auto texts = Phone->Texts();
        const auto sizeOf = [&](std::string_view label) {
            // A label that does not fit is passed over and gives 0, so the check covers both the
            // size and the room for it.
            const auto found = std::find_if(texts.begin(), texts.end(),
                                            [&](const SeenText& t) { return t.Content == label && t.Fits; });
            return found == texts.end() ? 0.f : found->Size;
        };
        EXPECT_FLOAT_EQ(sizeOf("LANJUT >"), next) << "large text " << large;
        EXPECT_FLOAT_EQ(sizeOf("LEWATI >>"), skip) << "large text " << large;
    }
}

TEST_F(ChapterRuntime, ALongLineIsSetSmallerBeforeItIsCut) {
    Open(StartOf(2));
    constexpr float Room = 400;
    RectTransform& line = UI::CampaignUI::Canvas("Canvas", 0).AddChild("Line");
    line.Place(Vec2(0.5f), Vec2(0.5f), Vec2(0), {Room, 40});
    Text& text = Kit::Text(line, "", Whole, 18);
    // Without wrapping, the preferred width is that of one line and can be compared with the room.
    text.Style.Wrap = false;
    text.Style.Ellipsis = true;
    // With 18 as both the wanted and the least size, nothing can shrink, so this measures the
    // natural width.
    const auto widthAt18 = [&](const std::string& words) {
        Kit::SetLine(text, words, 18, 18);
        return text.PreferredWidth();
    };
    std::string longer = "Temui";
    // At least 440 wide at size 18 is too much for 400, but about 342 at size 14. The line
    // therefore fits at some size between the two.
    while (widthAt18(longer) < 1.1f * Room)
        longer += " nazhir";

    Kit::SetLine(text, "Temui nazhir", 18, 14);
    EXPECT_EQ(text.Style.Size, 18);
    Kit::SetLine(text, longer, 18, 14);
    EXPECT_LT(text.Style.Size, 18);
    EXPECT_GT(text.Style.Size, 14);
    EXPECT_LE(text.PreferredWidth(), Room) << "the whole line, smaller";
    // Twice the text is at least 880 wide at 18 and still about 684 at 14, so even the least size
    // cannot hold it.
    Kit::SetLine(text, longer + longer, 18, 14);
    EXPECT_EQ(text.Style.Size, 14) << "no smaller than the least, and then cut";
}

TEST_F(ChapterRuntime, TheHudIsLaidOutAgainWhenTheScreenChangesSize) {
    Open(StartOf(2));
    const Hud& hud = Game().Features()->Display;
    const std::string title = Session().CurrentTask()->Title;
    const auto objective = [&] {
        for (const SeenText& text : Phone->Texts())
            if (text.Content.ends_with(title))
                return text;
        // A lambda that returns a value cannot use the fatal assertions, so the failure is
        // recorded and an empty text returned.
        ADD_FAILURE() << "no objective";
        return SeenText();
    };
    const SeenText first = objective();

    // From a wide screen to a squarer one and back, as a turned tablet or the browser's bars would have it.
    for (const Vec2i size : {Vec2i(1024, 768), Vec2i(2400, 1080), Vec2i(1280, 720)}) {
        Screen::Resize(size);
        // The new layout needs a moment to be applied before its areas are read.
        Phone->Frames(2);
        EXPECT_TRUE(objective().Fits) << size.x;
        for (const Hud::Icon icon : {Hud::Icon::Phone, Hud::Icon::Bag, Hud::Icon::Journal, Hud::Icon::Pause})
            EXPECT_FALSE(hud.ObjectivePanel().ScreenRect().Overlaps(hud.IconOf(icon).ScreenRect()))
                << size.x << " " << int(icon);
    }
    // The last size equals the first, so the objective must return to exactly the same place and
    // size and not drift with each change.
    EXPECT_EQ(objective().Area, first.Area);
    EXPECT_EQ(objective().Size, first.Size);
}

TEST_F(ChapterRuntime, TheDemoTellsTheAftermathEvenIfDoviNeverSlept) {
    State state = Before(1, "c1.rent");
    // Before marks every story as seen, which would hide whether the ending tells this one.
    state.SeenStories.clear();
    Open(state);
    Game().Features()->Closing.EndDemo();
    ReadOn();
    // Which aftermath is due depends on how well the offer board was solved, so the expected id is
    // looked up from the same state.
    EXPECT_THAT(Stored().SeenStories, testing::Contains(StoryContent::OfferAftermath(state.BoardTier("c1.offer"))->Id));
    EXPECT_TRUE(Phone->FindButton("Kembali ke menu"));
}

TEST_F(ChapterRuntime, AThumbOnThePadIsLetGoWhenAScreenOpens) {
    Open(StartOf(1));
    const Vec2 start = Session().PlayerPosition();
    Phone->Touch(1, PointerPhase::Down, Phone->FindButton("Kanan").value().Area.Center());
    Phone->Wait(0.2f);
    Phone->PressKey(Key::I);
    // The finger is lifted away from the pad while the bag is open, so the pad cannot rely on
    // seeing that release.
    Phone->Touch(1, PointerPhase::Up, {0, 0});
    Phone->PressKey(Key::Escape);
    const Vec2 stopped = Session().PlayerPosition();
    EXPECT_GT(stopped.x, start.x);

    Phone->Touch(2, PointerPhase::Down, Phone->FindButton("Bawah").value().Area.Center());
    Phone->Wait(0.2f);
    // Only down may act now. Had the first thumb still counted, x would have grown as well.
    EXPECT_EQ(Session().PlayerPosition().x, stopped.x);
    EXPECT_LT(Session().PlayerPosition().y, stopped.y);
}

TEST_F(ChapterRuntime, EachInspectionShowsItsOwnPicture) {
    for (const auto& [chapter, task, picture] :
         {std::tuple(3, "c3.rules", "Story/Promotion"), std::tuple(4, "c4.inspect", "Story/Radio")}) {
        Open(Before(chapter, task));
        UseCurrentTarget();
        EXPECT_TRUE(Draws(picture)) << task;
    }
    const ActivityBoard& board = *AdventureContent::Shared(4).Tasks.at(1).Board;
    // Opened directly under an id of its own, this board must show the evidence picture, and the
    // radio from the task before must be gone.
    Game().Features()->Boards.OpenBoard(
        {.Id = "case.harga", .Board = &board, .Placements = [&] { return board.BlankPlacements(); }});
    EXPECT_TRUE(Draws("Story/Evidence"));
    EXPECT_FALSE(Draws("Story/Radio"));
}

TEST_F(ChapterRuntime, ABoardIsSolvedByChoosingACardAndThenItsSlot) {
    const auto& tasks = AdventureContent::Shared(5).Tasks;
    const AdventureTask& task =
        *std::find_if(tasks.begin(), tasks.end(), [](const auto& t) { return t.Kind == Kinds::Flow; });
    const ActivityBoard& board = *task.Board;
    Open(Before(5, task.Id));
    UseCurrentTarget();
    // A slot pressed before any card is chosen only explains what to do.
    Press("Urutan: " + board.Slots[0]);
    EXPECT_TRUE(Phone->Shows("Pilih kartu di kiri terlebih dahulu."));

    Press(board.Cards[0]);
    // The slot after the right one is always wrong, and the remainder wraps it: with four slots
    // and the answer 3 it gives 0. The card stays chosen after the mistake, as its arrow shows.
    Press("Urutan: " + board.Slots[(board.Answers[0] + 1) % board.Slots.size()]);
    EXPECT_TRUE(Phone->FindButton("> " + board.Cards[0]));
    for (std::size_t card = 0; card < board.Cards.size(); ++card) {
        // Card 0 is still chosen from above, so only the later cards need a press before their
        // slot.
        if (card > 0)
            Press(board.Cards[card]);
        Press("Urutan: " + board.Slots[board.Answers[card]]);
    }
    Phone->Frames(2);
    for (const std::string& card : board.Cards)
        EXPECT_EQ(LabelAlpha("Sudah • " + card), 1) << "a card that is dealt with still reads in full";
    Press("Selesaikan aktivitas");
    EXPECT_TRUE(Stored().IsComplete(task.Id));
}

TEST_F(ChapterRuntime, ALockedChapterTurnsBackToTheMenu) {
    Open(StartOf(1));
    // Loads the scene directly, past the menu that would not offer a locked chapter, so the scene
    // itself has to turn the player back and leave the save at chapter 1.
    Scenes::Load(AdventureGame::SceneFor(3));
    Phone->Wait(1);
    EXPECT_EQ(Scenes::ActiveName(), Core::SceneNames::MainMenu);
    EXPECT_EQ(Stored().Chapter, 1);
}

} // namespace
} // namespace Dovi::Testing
