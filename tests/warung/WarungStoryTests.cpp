/*
 * Plays the food stall story on the phone as a player would, by walking, pressing and reading.
 * Launch starts the game afresh in a given scene, and Arrive builds on it to reach the street with
 * the opening monologue read. From there Use walks to a thing by its scene name and interacts, See
 * checks the words on screen, and Read presses on to the next question or the end of the talk.
 */
#include "framework/dialogue/DialogueManager.h"
#include "framework/story/Chapter2Story.h"
#include "framework/story/RestaurantStoryPoint.h"
#include "framework/systems/InventorySystem.h"
#include "interface/menus/ChapterAdventure.h"
#include "scenes/cast/Cast.h"
#include "support/ChapterTest.h"

namespace Dovi::Testing {
namespace {

using Dialogue::DialogueManager;

class Warung : public ChapterTest {
protected:
    void Launch(std::string scene) {
        // The old game is closed and the first scene set before the new phone is made. Store and
        // Hardware are passed on, so a save or a screen size set by a test beforehand takes effect
        // here.
        Close();
        Build.FirstScene = std::move(scene);
        Phone.emplace(Store, Hardware);
        InstallGame(Build);
    }

    void Arrive() {
        Launch("WarungStory");
        Phone->Wait(2);
        See("Jadi ini Cempaka.", "monologue");
        Read();
    }

    /// To the end of the dialogue, or to its next question.
    void Read() {
        // The limit keeps a dialogue that does not close from hanging the test.
        for (int presses = 0; presses < 100 && DialogueManager::AnyActive(); ++presses) {
            // Stops at a question, because choosing is left to the test.
            if (DialogueManager::Instance()->CurrentLine()->HasChoices())
                return Phone->Wait(3);
            Phone->Frames(8);
            Phone->PressKey(Key::Space);
        }
    }

    void WalkTo(std::string_view name) {
        Drive::Walk(*Phone, Handle(Scenes::FindByName(name))->Position());
        Phone->Wait(0.3f);
    }

    void Use(std::string_view name) {
        WalkTo(name);
        Press("E");
        Phone->Wait(0.1f);
    }

    void See(std::string_view words, const std::string& picture = {}) {
        EXPECT_TRUE(Phone->Shows(words)) << words;
        // Looks at all text on the screen, not only the words asked for, so each call also checks
        // the layout at that moment.
        for (const SeenText& text : Phone->Texts())
            EXPECT_TRUE(text.Fits) << text.Content;
        if (!picture.empty())
            Shot("warung-" + picture);
    }
};

TEST_F(Warung, TheMealIsPlayedToTheChaptersEnding) {
    Arrive();
    See("> Masuk ke Warung Bu Siti", "street");
    WalkTo("Door to Dalam Warung Bu Siti");
    See("Masuk ke Dalam Warung Bu Siti?", "door");
    Press("Ya");
    Phone->Wait(1);

    // Before an order is placed, the seat only sends the player to the cashier.
    for (const auto& [place, words] :
         {std::pair{"Meja jendela", "Pesan dulu di kasir"}, {"Papan menu", "Nasi telur Rp12.000"}}) {
        Use(place);
        See(words);
        Read();
    }
    Use("Bu Siti");
    Read();
    // Costs more than the Rp 15.000 in hand, so the money stays and the question remains open. The
    // next press pays 12.000 and leaves 3.000.
    Press("Ayam geprek • Rp18.000");
    See("Rp 15.000", "order");
    Press("Nasi telur • Rp12.000");
    Read();
    See("Rp 3.000");
    See("> Duduk di meja dekat jendela", "ordered");
    Use("Bu Siti");
    See("lagi Ibu siapkan");
    Read();

    // Raka must not be there before the meal; he appears only once the player has sat down and
    // time has passed.
    EXPECT_FALSE(Scenes::FindByName("Raka"));
    Use("Meja jendela");
    See("Beberapa saat kemudian...");
    // Asserted, because Read returns at once when no dialogue is open and the presses after it
    // would then fail for a confusing reason.
    ASSERT_TRUE(Phone->WaitUntil(DialogueManager::AnyActive));
    EXPECT_TRUE(Scenes::FindByName("Raka"));
    Read();
    Press("Tolak saja, Bu. Soal kulkas, pasrah dulu.");
    Phone->Wait(2);
    See("Finansial 32%  |  Syariah 68%", "balance");
    Read();
    Press("Tagih bonnya baik-baik, lalu servis kulkasnya.");
    See("Finansial 44%");
    EXPECT_EQ(Authored::Cast::Get(Authored::Person::Dovi).AffinityPoints(), 15);
    Read();
    EXPECT_EQ(Scenes::ActiveName(), "Chapter1Ending");
}

TEST_F(Warung, TheStreetHasAScriptedTalkAVoucherAStickAndAPauseMenu) {
    // Set before Arrive, since the phone is made anew there with this screen.
    Hardware = {.Size = {2400, 1080}, .Unsafe = {.Left = 120}};
    Arrive();
    const Handle player = Player::PlayerController::Find();
    const Vec2 start = player->Owner().Position();
    // The finger goes down and stays in one place. Holding it there for 0.4 seconds must carry the
    // player right by more than half a unit.
    Phone->Touch(1, PointerPhase::Down, {420, 870});
    Phone->Wait(0.4f);
    Phone->Touch(1, PointerPhase::Up, {420, 870});
    EXPECT_GT(player->Owner().Position().x, start.x + 0.5f);

    Use("Naya");
    See("Aku Naya.", "script");
    EXPECT_TRUE(player->InputBlocked());
    // Four ways to move the talk on, one after the other: the button, Space, a tap on the screen
    // and E. Once it is over, the player can move again.
    Press("Lanjut");
    Phone->PressKey(Key::Space);
    See("Baca dulu, cocokkan");
    Phone->Tap({1200, 400});
    Phone->PressKey(Key::E);
    EXPECT_FALSE(player->InputBlocked());

    Use("Voucher Promo Kereta");
    Read();
    EXPECT_FALSE(Systems::InventorySystem::Instance()->Slots()[0].IsEmpty());
    Press("Jeda");
    Phone->Wait(0.2f);
    See("Istirahat sebentar", "pause");
    // Leaving asks for confirmation first.
    Press("Keluar");
    Phone->Wait(0.3f);
    See("Yakin mau keluar");
}

TEST_F(Warung, TheOlderEntriesPassThePlayerOnToTheirChapters) {
    for (const int chapter : {2, 3})
        for (const bool byPoint : {false, true}) {
            // Stored before Launch, so that the game finds a save of this chapter when it starts.
            ASSERT_TRUE(Adventure::AdventureSave::Store(Store, StartOf(chapter)));
            Launch(fmt::format("Chapter{}Story", chapter));
            if (byPoint) {
                // A story that never starts leaves the way in to its point.
                Scenes::FindByName("Story")->SetActive(false);
                WalkTo("Interaction");
                // Still in the first scene after walking up, which shows that it is the key press
                // that moves the player on.
                ASSERT_EQ(Scenes::ActiveName(), Build.FirstScene);
                Phone->PressKey(Key::E);
            }
            Phone->Wait(0.5f);
            EXPECT_EQ(Scenes::ActiveName(), Core::SceneNames::SceneFor(chapter));
        }
}

} // namespace
} // namespace Dovi::Testing
