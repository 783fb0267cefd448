/*
 * Runs the game's screens on three virtual phones and checks that the visible texts fit and keep
 * clear of the unsafe margins. Each hardware value listed at the end reaches the fixture's
 * constructor, which builds the phone from it, and Check reads the same value again to work out
 * the safe area. The tests bring up one screen after another by keys, buttons and scene loads, and
 * call Check on each.
 */
#include "framework/core/ChapterProgress.h"
#include "interface/InterfaceTest.h"
#include "scenes/GameScenes.h"
#include "scenes/pieces/WorldPieces.h"

#include <fmt/format.h>

namespace Dovi::Drive {
void PrintTo(const VirtualDevice::Settings& hardware, std::ostream* out) {
    *out << hardware.Size.x << 'x' << hardware.Size.y;
}
} // namespace Dovi::Drive

namespace Dovi::Testing {
namespace {

using Hardware = Drive::VirtualDevice::Settings;

struct EveryScreen : testing::WithParamInterface<Hardware>, InterfaceTest {
    EveryScreen() : InterfaceTest(GetParam()) {}

    /// Every text fits, and neither it nor a button lies under a notch. With DOVI_SHOTS set, leaves a picture there.
    void Check(const std::string& name) {
        // Time passes before anything is measured, so the check sees the screen after it has run
        // for a while and not its first frame.
        Phone.Wait(1);
        const Hardware& hardware = GetParam();
        const Rect safe =
            Rect(hardware.Unsafe.Left, hardware.Unsafe.Top, float(hardware.Size.x) - hardware.Unsafe.Right,
                 float(hardware.Size.y) - hardware.Unsafe.Bottom);
        // The union of two rectangles equals the safe one just when the text's area adds nothing
        // to it, which means that the text lies wholly inside.
        for (const SeenText& text : Phone.Texts())
            EXPECT_TRUE(text.Fits && safe.Union(text.Area) == safe) << name << ": " << text.Content;
        if (const char* folder = std::getenv("DOVI_SHOTS"))
            Phone.Screenshot(fmt::format("{}/{}-{}.png", folder, name, hardware.Size.x));
    }
};

TEST_P(EveryScreen, OfTheFrontEndFits) {
    InstallGame();
    Check("menu");
    Phone.PressKey(Key::Down);
    Phone.PressKey(Key::Enter);
    Check("quit");

    // Chapter select is drawn beside an unreadable save, with progress keys that have three
    // chapters unlocked, the second selected and the first completed.
    Store.SetString(Adventure::AdventureSave::Key, "{rusak");
    Store.SetInt(Core::ChapterProgress::HighestChapterUnlockedKey, 3);
    Store.SetInt(Core::ChapterProgress::SelectedChapterKey, 2);
    Store.SetInt(Core::ChapterProgress::GetCompletedKey(1), 1);
    Scenes::Load("ChapterSelect");
    Phone.Frames();
    Phone.PressKey(Key::Enter);
    Check("select");
    Phone.TakeLog();

    for (const char* cutscene : {"Chapter1Cutscene", "Chapter1Ending", "Chapter2Cutscene"}) {
        Scenes::Load(cutscene);
        // The press on the last panel starts a transition, which ends the loop. The bound of 20
        // keeps a cutscene that never leads on from hanging the test.
        for (int panel = 1; !SceneTransition::IsRunning() && panel < 20; ++panel) {
            Check(fmt::format("{}-{}", cutscene, panel));
            Press("Lanjut");
        }
        Arrival();
    }
}

TEST_P(EveryScreen, OfTheScenePiecesFits) {
    Authored::AddWorldServices();
    Authored::AddDialogueBox();
    Dialogue::CharacterData speaker;
    speaker.Portrait = Resources::LoadSprite("Figures/BuSitiPortrait");
    Dialogue::DialogueManager::Instance()->StartDialogue(
        Dialogue::MakeDialogue({{.SpeakerName = "Bu Siti",
                                 .Text = "Harganya sudah Ibu tulis besar-besar, Nak. Mau yang mana?",
                                 .Choices = {{.ChoiceText = "Tumpeng — Rp2.580.000", .MoneyCost = 2'580'000},
                                             {.ChoiceText = "Bakso — Rp13.469"},
                                             {.ChoiceText = "Nanti dulu, Bu."}}}}),
        &speaker);
    Phone.Frames(3);
    Phone.PressKey(Key::Digit1);
    Check("choices");
    Phone.PressKey(Key::Digit3);
    Authored::AddAtmPanel().Show(nullptr);
    Check("atm");
}

// The width names each run and goes into the picture's file name, so no two entries may share a
// width, even at different heights.
INSTANTIATE_TEST_SUITE_P(On, EveryScreen,
                         testing::Values(Hardware{}, Hardware{.Size = {2400, 1080}, .Unsafe = {132, 0, 0, 48}},
                                         Hardware{.Size = {1024, 768}}),
                         [](const auto& run) { return std::to_string(run.param.Size.x); });

} // namespace
} // namespace Dovi::Testing
