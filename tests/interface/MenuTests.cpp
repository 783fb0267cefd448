/*
 * Plays the menus, the saved-game recovery and the cutscenes as a user would, by keys, taps and
 * button names, and compares the screens and the stored state with what is expected. Most tests
 * first put a save into the store, then open a scene on it, then follow the transitions with
 * Arrival. The recovery cases damage the stored copies in different ways and run through one
 * shared path twice. The cutscene tests build their own small players instead of installing the
 * game.
 */
#include "framework/core/ChapterProgress.h"
#include "interface/InterfaceTest.h"
#include "interface/menus/ChapterAdventure.h"
#include "interface/menus/PauseMenuController.h"
#include "model/Autoplay.h"
#include "model/content/AdventureContent.h"
#include "scenes/GameScenes.h"
#include "scenes/cutscenes/Cutscenes.h"

namespace Dovi::Testing {
namespace {

namespace Save = Adventure::AdventureSave;

struct Menus : InterfaceTest {
    // A save that the scene should find must be in the store before this call, because the game is
    // installed and its first scene runs here.
    void Open(std::string scene) {
        InstallGame({.FirstScene = std::move(scene)});
        Phone.Frames(2);
    }

    /// Day 4 of the second chapter, with some money spent.
    void SaveSecondChapter() {
        // The second chapter has to be unlocked before StartChapter, which throws for a chapter
        // beyond the highest unlocked. Day and money are set on the state it returns, since a
        // started chapter does not keep the old money. The assertion at the end leaves just this
        // helper when it fails, not the test that called it.
        Adventure::AdventureState state;
        state.HighestUnlocked = 2;
        state.CompletedChapters = {1};
        state = state.StartChapter(2);
        state.Day = 4;
        state.Money = 77'000;
        ASSERT_TRUE(Save::Store(Store, state));
    }

    // Decodes the store afresh, so a test compares what was really saved and not what a scene
    // holds in memory. The notice is dropped.
    Adventure::AdventureState Stored() {
        std::string notice;
        return Save::Load(Store, notice);
    }
};

TEST_F(Menus, ANewGameGoesThroughItsCutsceneByTapsAlone) {
    Open("MainMenu");
    EXPECT_FALSE(Enabled("Lanjutkan"));
    Press("Main Baru");
    EXPECT_EQ(Arrival(), "Chapter1Cutscene");
    // Tapping stops as soon as the last panel starts the transition. The bound of 20 ends the loop
    // if the cutscene never gets there.
    for (int taps = 0; taps < 20 && !SceneTransition::IsRunning(); ++taps)
        Phone.Tap({640, 200});
    EXPECT_EQ(Arrival(), "AdventureChapter1");
    EXPECT_EQ(Stored().TutorialStep, 1);
}

TEST_F(Menus, ASavedGameIsResumedByKeysAloneAndEnterNeverErasesIt) {
    SaveSecondChapter();
    Open("MainMenu");
    // Enter straight after opening leads to chapter select, so the focus of a menu with a save
    // does not rest on the button for a new game.
    Phone.PressKey(Key::Enter);
    EXPECT_EQ(Arrival(), "ChapterSelect");
    EXPECT_TRUE(Phone.Shows("✓ SELESAI") && Phone.Shows("▶ DIPUTAR"));
    EXPECT_FALSE(Enabled("Ilusi Maysir"));
    Phone.PressKey(Key::Right);
    EXPECT_EQ(Focused(), "Jebakan Riba");
    Phone.PressKey(Key::Enter);

    // The skip comes while the cutscene is still fading in.
    ASSERT_TRUE(Phone.WaitUntil([] { return Scenes::ActiveName() == "Chapter2Cutscene"; }));
    Phone.PressKey(Key::Escape);
    EXPECT_TRUE(Phone.WaitUntil([] { return Scenes::ActiveName() == "AdventureChapter2"; }));
    // The 77,000 survive the resumed chapter. A chapter started anew would show 100,000, as the
    // next test does.
    EXPECT_EQ(Stored().Money, 77'000);
}

TEST_F(Menus, AnotherChapterStartsAnewOnTheSameDay) {
    SaveSecondChapter();
    Open("ChapterSelect");
    Phone.Click(Phone.FindButton("Cempaka, Minggu Pertama").value().Area.Center());
    EXPECT_EQ(Arrival(), "Chapter1Cutscene");
    const Adventure::AdventureState state = Stored();
    // Day 4 and the two unlocked chapters come over from the save, while the chapter becomes 1 and
    // the money goes from 77,000 back to 100,000.
    EXPECT_EQ(std::tuple(state.Chapter, state.Day, state.Money, state.HighestUnlocked), std::tuple(1, 4, 100'000, 2));
}

TEST_F(Menus, ChapterSelectSaysWhyADamagedSaveCannotBeEntered) {
    Store.SetString(Save::Key, "{rusak");
    Open("ChapterSelect");
    Press("Cempaka, Minggu Pertama");
    EXPECT_EQ(Arrival(), "ChapterSelect");
    EXPECT_TRUE(Phone.Shows("Gunakan Main Baru untuk memulai ulang."));
    // The damaged text must stay in the store as it was: a refused entry may not overwrite it.
    EXPECT_EQ(Store.GetString(Save::Key), "{rusak");
    Phone.TakeLog();
    Phone.PressKey(Key::Escape);
    EXPECT_EQ(Arrival(), "MainMenu");
}

TEST_F(Menus, AnOlderBackupStillEntersTheChaptersThatWereUnlocked) {
    // The fresh state is stored first, so it becomes the backup when the second chapter is stored
    // over it. Breaking the current copy then leaves a backup that never entered the second
    // chapter, yet that chapter must still open.
    ASSERT_TRUE(Save::Store(Store, Adventure::AdventureState{}));
    SaveSecondChapter();
    Store.SetString(Save::Key, "{rusak");
    Open("ChapterSelect");
    Press("Jebakan Riba");
    EXPECT_EQ(Arrival(), "Chapter2Cutscene");
    EXPECT_EQ(std::pair(Stored().Chapter, Stored().HighestUnlocked), std::pair(2, 2));
}

/// A saved game that cannot be read as it stands, and what the chapter says when it plays another copy in its place.
struct Recovery {
    const char* Name;
    int Chapter, TutorialStep;
    // Takes the state by value, so a case may alter its day or version without touching the
    // caller's copy.
    void (*Damage)(PreferenceStore& store, Adventure::AdventureState played);
    // The day the loaded copy must have, which tells the copies apart: the test plays on day 5.
    int Day;
    const char* Notice;
    /// What the chapter says on the next visit instead.
    const char* Welcome;
};

void PrintTo(const Recovery& recovery, std::ostream* out) {
    *out << recovery.Name;
}

struct RecoveredMenus : Menus, testing::WithParamInterface<Recovery> {
    /// From the main menu through chapter select and any cutscene, into the chapter.
    void Continue() {
        Press("Lanjutkan");
        EXPECT_EQ(Arrival(), "ChapterSelect");
        Press(Adventure::AdventureContent::Shared(GetParam().Chapter).Title);
        // Chapter select may lead to a cutscene or straight into the chapter, so both ways are
        // accepted. Arrival is then called again only when a cutscene was skipped.
        if (Arrival().ends_with("Cutscene"))
            Phone.PressKey(Key::Escape);
        EXPECT_EQ(Arrival(), Core::SceneNames::SceneFor(GetParam().Chapter));
    }
};

TEST_P(RecoveredMenus, TheChapterSaysOnceWhichCopyItContinues) {
    Adventure::AdventureState played;
    played.HighestUnlocked = GetParam().Chapter;
    // The earlier chapters count as completed: for chapter 3 this gives {1, 2}, and for chapter 1
    // nothing.
    for (int chapter = 1; chapter < GetParam().Chapter; ++chapter)
        played.CompletedChapters.push_back(chapter);
    played = played.StartChapter(GetParam().Chapter);
    // These fields are set after StartChapter because its result replaces the whole state.
    played.IntroductionSeen = true;
    played.TutorialStep = GetParam().TutorialStep;
    played.Day = 5;
    GetParam().Damage(Store, played);

    Open("MainMenu");
    Continue();
    EXPECT_EQ(Stored().Day, GetParam().Day);
    EXPECT_TRUE(Phone.Shows(GetParam().Notice));
    Phone.Wait(6);
    // The notice has to outlast the wait, not just flash up on arrival.
    EXPECT_TRUE(Phone.Shows(GetParam().Notice)) << "gone before it could be read";

    Phone.PressKey(Key::Escape);
    Phone.Wait(0.2f);
    // Leaving by this button stores the game, so the second visit finds a copy it can read and
    // greets the player with the usual words instead of the notice.
    Press("Simpan & menu utama");
    EXPECT_EQ(Arrival(), "MainMenu");
    Continue();
    EXPECT_FALSE(Phone.Shows(GetParam().Notice));
    EXPECT_TRUE(Phone.Shows(GetParam().Welcome));
}

// Leaves day 5 as the backup and day 6 as the current copy, then breaks the current one. Loading
// day 5 therefore proves that the backup was used.
void DamageTheCurrentCopy(PreferenceStore& store, Adventure::AdventureState played) {
    ASSERT_TRUE(Save::Store(store, played));
    played.Day = 6;
    ASSERT_TRUE(Save::Store(store, played));
    store.SetString(Save::Key, "{rusak");
}

// Writes just the older keys and no current copy, so nothing but the upgrade path can find the
// game. The state is encoded with day 5.
void LeaveOnlyAnOlderRelease(PreferenceStore& store, Adventure::AdventureState played) {
    played.Version = 3;
    store.SetString(Save::LegacyKey, Save::Encode(played));
    store.SetInt(Save::HasSaveKey, 1);
    store.SetInt(Save::HighestUnlockedKey, played.HighestUnlocked);
}

constexpr char Restored[] = "Progres dipulihkan dari cadangan; checkpoint lama tetap disimpan.",
               Upgraded[] = "Checkpoint diperbarui; progres dan bab terbuka dipertahankan.",
               Resumed[] = "Checkpoint dimuat";
// Two cases come back on day 5, from the backup. The older release comes back on day 1 although it
// was encoded on day 5, so the upgrade keeps the chapter but not the day. The third case stops at
// tutorial step 3, which changes the welcome of the next visit.
INSTANTIATE_TEST_SUITE_P(Copies, RecoveredMenus,
                         testing::Values(Recovery{"FromTheBackup", 3, 0, DamageTheCurrentCopy, 5, Restored, Resumed},
                                         Recovery{"FromTheOlderRelease", 3, 0, LeaveOnlyAnOlderRelease, 1, Upgraded,
                                                  Resumed},
                                         Recovery{"FromTheBackupDuringTheTutorial", 1, 3, DamageTheCurrentCopy, 5,
                                                  Restored, "Tutorial dilanjutkan dari checkpoint"}),
                         [](const auto& copy) { return std::string(copy.param.Name); });

TEST_F(Menus, ARestoreThatTheWeeksEndingStoredIsToldInTheNextChapter) {
    Adventure::Autoplay play;
    play.Chapter();
    // Storing the finished week twice makes the backup equal to the current copy, so breaking the
    // current one loses no progress.
    ASSERT_TRUE(Save::Store(Store, play.State));
    ASSERT_TRUE(Save::Store(Store, play.State));
    Store.SetString(Save::Key, "{rusak");

    // The week's ending stores the completed chapter, from its backup, before the next chapter loads.
    Open("Chapter1Ending");
    Phone.PressKey(Key::Escape);
    EXPECT_EQ(Arrival(), "Chapter2Cutscene");
    // The broken text is gone, so the ending has already written a good copy. The chapter that
    // loads next can no longer see the damage itself and must still tell of it.
    EXPECT_NE(Store.GetString(Save::Key), "{rusak");
    Phone.PressKey(Key::Escape);
    EXPECT_EQ(Arrival(), "AdventureChapter2");
    Phone.PressKey(Key::Escape);
    Phone.Frames(2);
    EXPECT_TRUE(Phone.Shows(Restored)) << "once the chapter's introduction is skipped";
}

TEST_F(Menus, QuittingAsksFirstAndGivesTheFocusBack) {
    Open("MainMenu");
    for (const Key key : {Key::Down, Key::Enter})
        Phone.PressKey(key);
    // The question opens with the focus on the button that cancels, so a second Enter by mistake
    // does not quit.
    EXPECT_EQ(Focused(), "Batal");
    Phone.PressKey(Key::Escape);
    EXPECT_EQ(Focused(), "Keluar");
    // Enter asks again from the button that got the focus back, Left moves off the cancelling
    // button, and Enter confirms.
    for (const Key key : {Key::Enter, Key::Left, Key::Enter})
        Phone.PressKey(key);
    EXPECT_TRUE(Phone.App().IsClosed());
}

TEST_F(Menus, EscapeClosesThePauseMenuThenAsksToQuitThenStopsAsking) {
    RectTransform& canvas = CampaignUI::Canvas("Canvas", 0);
    GameObject& menu = canvas.AddChild("Menu").Owner();
    QuitConfirmationUI& quit = Authored::AddQuitConfirmation();
    Add<PauseMenuController>(PauseMenuParts{.Actions = &InputActions::Default(),
                                            .PauseMenuRoot = menu,
                                            .PauseButton = CampaignUI::Button(canvas, "Jeda", Whole, {}),
                                            .QuitConfirmation = quit});
    Press("Jeda");
    EXPECT_TRUE(menu.IsActive());
    // The first Escape closes the pause menu and does not ask, the second asks, and the third
    // takes the question back. The menu stays closed throughout.
    for (const bool asks : {false, true, false}) {
        Phone.PressKey(Key::Escape);
        EXPECT_FALSE(menu.IsActive());
        EXPECT_EQ(quit.IsShowing(), asks);
    }
}

TEST_F(Menus, AnOlderEntryPointKeepsToTheChaptersThatExist) {
    // An empty scene under this name is enough, as the test reads just the active name. Chapter 9
    // has to end up at chapter 5.
    Scenes::Register("AdventureChapter5", [] {});
    Add<ChapterAdventure>(9);
    Phone.Frames();
    EXPECT_EQ(Scenes::ActiveName(), "AdventureChapter5");
}

/// A disk that takes nothing.
struct FullDisk : MemoryPreferenceStore {
    // Setting values still works in memory and just the saving throws, so a test can prepare the
    // store before the game meets the failure.
    void Save() override { throw StoreError("penuh"); }
};

// The disk is declared before the phone because the phone is constructed on it and, members being
// destroyed in reverse, goes away before it.
struct MenusOnAFullDisk : testing::Test {
    FullDisk Disk;
    Drive::VirtualDevice Phone{Disk};
};

TEST_F(MenusOnAFullDisk, ChapterSelectSaysThatTheChapterCouldNotBeSaved) {
    Disk.SetString(Save::Key, Save::Encode(Adventure::AdventureState{}));
    InstallGame({.FirstScene = "ChapterSelect"});
    Phone.Frames(2);
    EXPECT_TRUE(Phone.Press("Cempaka, Minggu Pertama"));
    Phone.Frames(2);
    // The result is not checked here, since the expectations below fail anyway if the transition
    // has not settled on chapter select.
    Phone.WaitUntil([] { return !SceneTransition::IsRunning(); });
    EXPECT_EQ(Scenes::ActiveName(), "ChapterSelect");
    EXPECT_TRUE(Phone.Shows("Checkpoint belum tersimpan."));
    // The screen gives the plain sentence, while the log also carries the text of the thrown
    // error.
    EXPECT_THAT(Phone.TakeLog(), ElementsAre(HasSubstr("Checkpoint belum tersimpan: penuh")));
}

using Cutscenes = InterfaceTest;

TEST_F(Cutscenes, NextCompletesARevealBeforeItMovesOnAndAMissingSceneCanBeTriedAgain) {
    const CutsceneScene panels{
        {Authored::Shot("Cutscenes/Train", "Dovi", "Satu"), Authored::Shot("Cutscenes/Dimas", "", "Dua")}};
    Authored::AddCutscenePlayer({.Scenes = {panels, {.IntroText = "Tiga"}}, .NextSceneName = "Later"});
    Phone.Frames(2);
    EXPECT_FALSE(Phone.Shows("Satu"));
    // The first press completes the reveal of the first line, and the second leaves that line on
    // screen. The second line therefore takes a third press, and the fourth brings the next
    // scene's introduction.
    for (const char* line : {"Satu", "Satu", "Dua", "Tiga"}) {
        Phone.PressKey(Key::Space);
        EXPECT_TRUE(Phone.Shows(line)) << line;
    }
    // The next scene is not registered yet, so the attempt is logged and the cutscene stays. Once
    // the scene exists, the same step succeeds.
    Phone.PressKey(Key::KeypadEnter);
    EXPECT_THAT(Phone.TakeLog(), ElementsAre(HasSubstr("Scene tujuan cutscene 'Later' tidak tersedia")));
    Scenes::Register("Later", [] {});
    Press("Lanjut");
    EXPECT_EQ(Arrival(), "Later");
}

TEST_F(Cutscenes, OneWithNoScenesLeadsStraightOn) {
    Scenes::Register("Empty", [] { Authored::AddCutscenePlayer({.NextSceneName = "Later"}); });
    Scenes::Register("Later", [] {});
    // No key or tap follows: a player without scenes has to move on by itself, even when it was
    // reached through a transition.
    SceneTransition::Load("Empty");
    EXPECT_TRUE(Phone.WaitUntil([] { return Scenes::ActiveName() == "Later"; }));
}

TEST_F(Cutscenes, EachCropOfOnePictureShowsItsOwnPart) {
    const auto region = [](Rect crop) {
        return Authored::Shot("Cutscenes/Train", "", "", crop).CroppedSprite().Region;
    };
    // Crops are fractions measured from the bottom, regions are pixels measured from the top of a
    // 480 by 270 picture. In the second case the height of 0.25 is 67.5 pixels, so the top edge at
    // 202.5 rounds to 203 and 67 rows remain. An empty crop stands for the whole picture.
    EXPECT_EQ(region({0.5f, 0.5f, 1, 1}), (PixelRect{240, 0, 240, 135}));
    EXPECT_EQ(region({0.1f, 0, 0.6f, 0.25f}), (PixelRect{48, 203, 240, 67}));
    EXPECT_EQ(region({}), (PixelRect{0, 0, 480, 270}));
}

} // namespace
} // namespace Dovi::Testing
