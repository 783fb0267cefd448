/*
 * Plays the bag, the hotbar and the pickups through simulated keys and touches, then checks what
 * the screen shows and what the inventory holds. Each test opens a game with chosen items through
 * OpenCarrying. Going to the background and reopening stands for leaving the game and coming back,
 * which shows what a save preserves.
 */
#include "TownLifeTest.h"
#include "framework/systems/CurrencySystem.h"
#include "framework/world/LuckyCoinPickup.h"

namespace Dovi::Testing {
namespace {

using namespace Adventure;
using namespace CaseContent;

class Bag : public TownLifeTest {
protected:
    // Replaces whatever the lodger's state carried, so an empty list really means an empty bag.
    // The wait lets the opened game settle before the first press.
    void OpenCarrying(std::vector<ItemStack> items) {
        State state = Lodger(1);
        state.Items = std::move(items);
        Open(state);
        Phone->Wait(0.5f);
    }

    static Rect HotbarSlot(int number) {
        return Scenes::FindByName("Slot " + std::to_string(number))->GetComponent<RectTransform>()->ScreenRect();
    }
};

TEST_F(Bag, AnItemIsReadAboutPutToUseAndDraggedToAnotherSlot) {
    // The price list starts in slot index 0 and the debt book in 1. Only a quantity above one is
    // written out, so x2 also serves as the name of the debt book's button.
    OpenCarrying({{PriceList, 1}, {DebtBook, 2}});
    EXPECT_TRUE(Phone->Shows("x2"));
    EXPECT_FALSE(Phone->Shows("x1"));
    const SeenButton empty = Phone->FindButton("Slot 3").value();
    EXPECT_TRUE(empty.Enabled && !empty.TakesPresses());
    Phone->Tap(empty.Area.Center());
    EXPECT_EQ(Game().Activity(), Activity::World);
    Press("x2");
    Press("Pakai");
    EXPECT_TRUE(Phone->Shows("Jumlah: 2   Sedang dipakai"));
    Press("Lepas");
    EXPECT_EQ(Inventory().SelectedIndex(), -1);
    Press("Kembali");

    Phone->PressKey(Key::I);
    Phone->Wait(0.2f);
    const Rect tile = Phone->FindButton(PriceList).value().Area;
    // Slots are taken to lie 3.2 tile widths apart in total from the first to the fourth, which is
    // index 3.
    const Vec2 fourth = tile.Center() + Vec2(3.2f * tile.Width(), 0);
    Phone->Touch(1, PointerPhase::Down, tile.Center());
    Phone->Touch(1, PointerPhase::Move, fourth - Vec2(20, 0));
    Phone->Touch(1, PointerPhase::Move, fourth);
    Phone->Touch(1, PointerPhase::Up, fourth);
    EXPECT_EQ(Inventory().IndexOf(PriceList), 3);
    Press(PriceList);
    Press("Kembali ke Tas");
    EXPECT_TRUE(Phone->FindButton(PriceList).value().Area.Contains(fourth));

    Phone->SetBackground(true);
    Reopen();
    // A return closes the gaps but keeps the order: the slots held nothing, the debt book, nothing
    // and the price list, and now hold the debt book and the price list.
    EXPECT_EQ(Inventory().IndexOf(DebtBook), 0);
    EXPECT_EQ(Inventory().IndexOf(PriceList), 1);
}

TEST_F(Bag, TheHotbarLeavesTheScreenWhileDoviWalks) {
    Hardware.Unsafe.Bottom = 60;
    OpenCarrying({});
    const float restingHeight = HotbarSlot(1).Min.y;
    Phone->Hold(Key::D);
    Phone->Wait(0.6f);
    // Zero is the bottom of the screen, so a top edge below it means that no part of the slot is
    // left in view.
    EXPECT_LT(HotbarSlot(1).Max.y, 0);
    Phone->Release(Key::D);
    // A short stop must not bring the bar back yet; only the longer wait below does.
    Phone->Wait(0.2f);
    EXPECT_LT(HotbarSlot(1).Max.y, 0);
    Phone->Wait(1);
    EXPECT_NEAR(HotbarSlot(1).Min.y, restingHeight, 1);
}

TEST_F(Bag, ThePickupIsAnnouncedAndNeverGivenTwice) {
    const std::string voucher = "Voucher Promo Kereta";
    OpenCarrying({});
    const auto take = [&] {
        GoTo(0);
        Drive::Walk(*Phone, Scenes::FindByName(voucher)->Position());
        Phone->PressKey(Key::E);
        ReadOn();
        Phone->Wait(0.2f);
    };
    take();
    EXPECT_TRUE(Phone->Shows("Aku mendapatkan " + voucher));
    Phone->SetBackground(true);
    Reopen();
    // The pile can still be found and walked to after the return, but using it must open nothing
    // and leave the quantity at 1.
    take();
    EXPECT_EQ(Game().Activity(), Activity::World);
    EXPECT_EQ(Inventory().Slots()[0].Quantity, 1);
}

TEST_F(Bag, TheTouchButtonForUseTakesATapOnlyWhereUsingWouldDoSomething) {
    const std::string voucher = "Voucher Promo Kereta";
    const auto use = [&] { return Phone->FindButton("E").value(); };
    const auto walkToTheVoucher = [&] { Drive::Walk(*Phone, Scenes::FindByName(voucher)->Position()); };
    // Five different items fill the bag, so the voucher has no slot to go to.
    OpenCarrying({{PriceList, 1}, {WaqfDeed, 1}, {FixedReceipt, 1}, {CashReport, 1}, {WorkAgreement, 1}});
    GoTo(0);
    walkToTheVoucher();
    EXPECT_TRUE(use().Enabled && !use().TakesPresses()) << "a full bag has no room for it";

    OpenCarrying({});
    GoTo(0);
    EXPECT_FALSE(use().TakesPresses());
    walkToTheVoucher();
    ASSERT_TRUE(use().TakesPresses());
    Phone->Tap(use().Area.Center());
    ReadOn();
    Press("OK");
    EXPECT_EQ(Inventory().Slots()[0].ItemName, voucher);

    // The pile stays where it was, and has no more to give.
    EXPECT_TRUE(use().Enabled && !use().TakesPresses());
    Phone->Tap(use().Area.Center());
    EXPECT_EQ(Game().Activity(), Activity::World);
}

TEST_F(Bag, TheCoinPaysOnceAcrossAReturnToTheGame) {
    const std::string coin = "Koin keberuntungan";
    OpenCarrying({});
    GoTo(0);
    Drive::Walk(*Phone, Scenes::FindByName(coin)->Position());
    Phone->PressKey(Key::E);
    ReadOn();
    const int paid = Systems::CurrencySystem::Instance()->CurrentMoney();
    EXPECT_EQ(paid, Lodger(1).Money + 5'000);

    Phone->SetBackground(true);
    Reopen();
    // Calls the pickup directly instead of pressing the key, so the coin itself has to refuse a
    // second payment.
    Scenes::Find<World::LuckyCoinPickup>()->Interact();
    EXPECT_EQ(Systems::CurrencySystem::Instance()->CurrentMoney(), paid);
}

} // namespace
} // namespace Dovi::Testing
