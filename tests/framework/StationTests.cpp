/*
 * Plays a station scene through walks, keys and taps, then checks money, bag, sounds, positions
 * and visible text. The fixture builds the scene anew for each test. Use walks to a named object
 * and presses E, Press taps a button, and both end in Settle, so the checks after them see a scene
 * that has had a second to react.
 */
#include "FrameworkTest.h"

#include "framework/dialogue/DialogueManager.h"
#include "framework/systems/CurrencySystem.h"
#include "framework/systems/InventorySystem.h"
#include "framework/world/LuckyCoinPickup.h"
#include "framework/world/StationCat.h"
#include "support/StationScene.h"
#include "walk/Walker.h"

#include <cstdlib>

namespace Dovi::Testing {
namespace {

using Dialogue::DialogueManager;
using Drive::WalkResult;

/// Played by keys and taps alone. Set DOVI_SHOTS to a folder to see it.
class Station : public FrameworkTest {
protected:
    Station() {
        BuildStationScene();
        Phone.Wait(1);
    }

    static int Cash() { return Systems::CurrencySystem::Instance()->CurrentMoney(); }
    static Player::PlayerController& Hero() { return *Player::PlayerController::Find(); }

    WalkResult WalkTo(std::string_view name) { return Drive::Walk(Phone, Scenes::FindByName(name)->Position()); }

    // A failed assertion leaves this helper only, not the test that called it, so the key press is
    // skipped while the test runs on.
    void Use(std::string_view name) {
        ASSERT_EQ(WalkTo(name), WalkResult::Arrived) << name;
        Settle(std::string(name) + " in reach");
        Phone.PressKey(Key::E);
        Settle(std::string(name) + " used");
    }

    void Press(std::string_view label) {
        // The button may still be on its way, so this waits for it. It is looked up again after
        // the pause, so that the tap lands where it is by then.
        ASSERT_TRUE(Phone.WaitUntil([&] { return ButtonWith(label).has_value(); })) << label;
        Phone.Wait(0.3f);
        Phone.Tap(ButtonWith(label)->Area.Center());
        Settle(std::string(label) + " pressed");
    }

    // Takes the first button whose label contains the text, so a short text must not also occur in
    // an earlier label.
    std::optional<SeenButton> ButtonWith(std::string_view part) const {
        for (const SeenButton& button : Phone.Buttons())
            if (button.Label.find(part) != std::string::npos)
                return button;
        return std::nullopt;
    }

    void ReadToTheEnd() {
        // The cap ends the loop even if the dialogue never closes; the check on blocked input then
        // reports it.
        for (int presses = 0; presses < 10 && DialogueManager::AnyActive(); ++presses) {
            Phone.PressKey(Key::E);
            Phone.Wait(0.3f);
        }
        EXPECT_FALSE(Hero().InputBlocked());
    }

    void Settle(const std::string& moment) {
        Phone.Wait(1);
        if (const char* folder = std::getenv("DOVI_SHOTS"))
            Phone.Screenshot(std::filesystem::path(folder) / (moment + ".png"));
    }
};

TEST_F(Station, DoviIsRefusedAMealThenDrawsCashAndPays) {
    Use("Bu Siti");
    EXPECT_TRUE(Phone.Shows("Pasti lapar."));
    Phone.Wait(2);
    Phone.PressKey(Key::Space);
    Press("Nasi ayam");
    // The refusal leaves the question open, so Bakso can be chosen at once. Being 7.000 short for
    // one meal and keeping 3.000 after the other puts their prices 10.000 apart.
    EXPECT_TRUE(Phone.Shows("Uang tunai kurang Rp 7.000."));
    Press("Bakso");
    ReadToTheEnd();
    EXPECT_EQ(Cash(), 3'000);
    EXPECT_EQ(Authored::Cast::Get(Authored::Person::BuSiti).AffinityPoints(), 10);

    Use("ATM");
    EXPECT_TRUE(Hero().MovementLocked());
    Press("20.000");
    EXPECT_EQ(Cash(), 23'000);
    EXPECT_TRUE(Phone.Shows("Rp 80.000"));
    Press("Tutup");
    EXPECT_FALSE(Hero().MovementLocked());
}

TEST_F(Station, TheCoinPaysOnceAndTheVoucherWaitsForRoomInTheBag) {
    Use("Koin keberuntungan");
    ReadToTheEnd();
    EXPECT_EQ(Cash(), 20'000);
    Scenes::Find<World::LuckyCoinPickup>()->Interact();
    EXPECT_EQ(Cash(), 20'000);

    auto& bag = *Systems::InventorySystem::Instance();
    // Different names do not stack, so each takes a slot and none is left for the voucher.
    for (const char* name : {"a", "b", "c", "d", "e"})
        bag.AddItem(name, {});
    Hear(World::ItemPickup::Collected(), "collected");
    Use("Voucher Promo Kereta");
    EXPECT_THAT(Phone.TakeLog(), ElementsAre(HasSubstr("Inventory penuh")));

    bag.RemoveItemAt(2);
    // The first pass fills the freed slot 2, the second finds the voucher already taken. With the
    // refusal before them, three uses give one "collected".
    for (int use = 0; use < 2; ++use) {
        Use("Voucher Promo Kereta");
        ReadToTheEnd();
    }
    EXPECT_EQ(bag.IndexOf("Voucher Promo Kereta"), 2);
    EXPECT_THAT(TakeHeard(), ElementsAre("collected"));
}

TEST_F(Station, StepsAreHeardAndTheCatMeowsOnceASecondAtMost) {
    const Subscription listening =
        Audio().OneShotPlayed.Subscribe([&](const PlayedSound& sound) { Heard.emplace_back(sound.Path); });
    ASSERT_EQ(WalkTo("Kucing stasiun"), WalkResult::Arrived);
    EXPECT_THAT(TakeHeard(), testing::Contains("Audio/Footstep"));

    Phone.PressKey(Key::E);
    // Follows the key press with no wait between, so both requests fall within one second.
    Scenes::Find<World::StationCat>()->Interact();
    Settle("cat petted");
    EXPECT_THAT(TakeHeard(), testing::Contains("Audio/CatMeow").Times(1));
    EXPECT_TRUE(Phone.Shows("Meooong"));
}

TEST_F(Station, TheDoorAsksAgainOnlyAfterSteppingBack) {
    const Vec2 spawn = Hero().Body().Position();
    ASSERT_EQ(WalkTo("Door to Depan stasiun"), WalkResult::Interrupted);
    Settle("door");
    EXPECT_TRUE(Phone.Shows("Keluar ke Depan stasiun?"));
    Press("Tidak");
    // Press has let a second go by with the hero still at the door, so this also shows that the
    // door did not ask again by itself.
    EXPECT_FALSE(Hero().InputBlocked());

    ASSERT_EQ(Drive::Walk(Phone, spawn), WalkResult::Arrived);
    ASSERT_EQ(WalkTo("Door to Depan stasiun"), WalkResult::Interrupted);
    Press("Ya");
    EXPECT_THAT(Hero().Body().Position(), IsNear(Scenes::FindByName("Landing")->Position(), 0.01f));
    EXPECT_NEAR(Camera::Main()->Owner().Position().x, Hero().Body().Position().x, 1);
    EXPECT_FALSE(Hero().InputBlocked());
}

} // namespace

} // namespace Dovi::Testing
