/*
 * Covers the services found through a static Instance and the chapter progress kept in the
 * preference store. The first tests add second instances or change scene, then check which one is
 * left and what state it carries. The others write raw keys into the store and read them through
 * ChapterProgress, so they fix both the key names and the bounds applied on reading.
 */
#include "FrameworkTest.h"

#include "framework/core/AudioManager.h"
#include "framework/core/ChapterProgress.h"
#include "framework/core/GameManager.h"
#include "framework/core/SceneLoader.h"
#include "framework/systems/EnergySystem.h"

namespace Dovi::Testing {
namespace {

using namespace Core;
using Services = FrameworkTest;
using Progress = FrameworkTest;

TEST_F(Services, OnlyTheGameManagerAndTheLoaderOutliveTheirScene) {
    // The next scene brings a GameManager of its own. Finding a single one afterwards, still in
    // Combat, shows that the newcomer gave way to the one that travelled.
    Scenes::Register("Next", [] { Add<GameManager>(); });
    Add<GameManager>().SetState(GameState::Combat);
    Add<Systems::EnergySystem>(30.f);
    // A second system removes its own object at once, and the first keeps its energy of 30.
    EXPECT_FALSE(Add<Systems::EnergySystem>().Owner().IsAlive());
    EXPECT_EQ(Systems::EnergySystem::Instance()->CurrentEnergy(), 30);

    const RoutineHandle load = Add<SceneLoader>().LoadSceneAsync("Next");
    ASSERT_TRUE(Phone.WaitUntil([&] { return !load.IsRunning(); }));
    EXPECT_EQ(Scenes::ActiveName(), "Next");
    EXPECT_EQ(Scenes::FindAll<GameManager>().size(), 1u);
    EXPECT_TRUE(GameManager::IsIn(GameState::Combat));
    EXPECT_EQ(Systems::EnergySystem::Instance(), nullptr);

    SceneLoader::Instance()->ReloadCurrentScene();
    EXPECT_EQ(Scenes::ActiveName(), "Next");
}

TEST_F(Services, TheNewestAudioManagerPlaysAndTakesItsMusicWithIt) {
    std::vector<PlayedSound> played;
    const Subscription listening =
        Audio().OneShotPlayed.Subscribe([&](const PlayedSound& sound) { played.push_back(sound); });
    Add<AudioManager>();
    // Here the later instance takes over, unlike the energy system, where the earlier one stays.
    auto& audio = Add<AudioManager>(SoundClips{.CoinSfx = "Audio/Coin"});
    ASSERT_EQ(AudioManager::Instance(), &audio);

    // No clip is set for the meow, so it stays silent and three calls give two sounds.
    audio.PlayCatMeow();
    audio.PlaySfx("Audio/Coin", 0.001f, 1.5f);
    audio.PlayCoin();
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].Volume, 1);
    EXPECT_EQ(played[0].Pitch, 1);
    EXPECT_NE(played[1].Pitch, 1);
    // A coin's pitch is varied a little on each play, by no more than 0.03 here.
    EXPECT_NEAR(played[1].Pitch, 1, 0.03f);

    audio.PlayMusic("Audio/MenuTheme");
    EXPECT_EQ(Audio().Music(), "Audio/MenuTheme");
    // The music belongs to the manager that started it and stops when its object is destroyed.
    audio.Owner().Destroy();
    EXPECT_EQ(AudioManager::Instance(), nullptr);
    EXPECT_EQ(Audio().Music(), "");
}

TEST_F(Progress, StoredChaptersAreReadWithinBounds) {
    const struct {
        int StoredHighest, StoredSelected, Highest, Selected;
    } cases[] = {{9, 9, 5, 5}, {0, 3, 1, 1}, {2, 4, 2, 2}, {3, 0, 3, 1}, {4, 2, 4, 2}};
    // The highest chapter is held within 1 to 5 and the selected one within 1 to the highest: a
    // stored 2 and 4 read as 2 and 2, a stored 3 and 0 as 3 and 1.
    for (const auto& c : cases) {
        Store.SetInt("Dovi_HighestChapterUnlocked", c.StoredHighest);
        Store.SetInt("Dovi_SelectedChapter", c.StoredSelected);
        // One past the highest is locked, so this must change nothing, and must not make the store
        // count as holding a save.
        ChapterProgress::SelectChapter(c.Highest + 1);
        EXPECT_FALSE(ChapterProgress::HasSave());
        EXPECT_EQ(ChapterProgress::HighestChapterUnlocked(), c.Highest);
        EXPECT_EQ(ChapterProgress::SelectedChapter(), c.Selected);
        EXPECT_FALSE(ChapterProgress::IsUnlocked(0));
    }
    // The last case left the highest at 4, so chapter 3 can be selected, and doing so counts as a
    // save.
    ChapterProgress::SelectChapter(3);
    EXPECT_EQ(ChapterProgress::SelectedChapter(), 3);
    EXPECT_TRUE(ChapterProgress::HasSave());
}

TEST_F(Progress, ANewGameErasesAllButTheRecoveryCopy) {
    for (const char* key :
         {"Dovi_Adventure_v3", "Dovi_Adventure_v2", "Dovi_Adventure_v3_unreadable", "Dovi_Chapter_5_Clues"})
        Store.SetString(key, "old");
    Store.SetInt("Dovi_HighestChapterUnlocked", 4);
    Store.SetInt("Dovi_Chapter_2_Completed", 1);

    ChapterProgress::StartNewGame();

    std::string notice;
    EXPECT_EQ(ChapterProgress::LoadAdventure(notice).TutorialStep, 1);
    EXPECT_EQ(notice, "");
    EXPECT_EQ(ChapterProgress::HighestChapterUnlocked(), 1);
    EXPECT_FALSE(ChapterProgress::IsCompleted(2));
    EXPECT_FALSE(Store.HasKey("Dovi_Adventure_v2") || Store.HasKey("Dovi_Chapter_5_Clues"));
    EXPECT_EQ(Store.GetString("Dovi_Adventure_v3_unreadable"), "old");

    // The whole store is compared, so a write under any key would be noticed.
    const auto before = Store.All();
    ChapterProgress::CompleteChapter(1);
    EXPECT_EQ(Store.All(), before) << "an unfinished chapter is not stored again";
}

} // namespace

} // namespace Dovi::Testing
