/*
 * Checks the rules of the game's systems one at a time, without a played scene. Most tests add one
 * system to an object, subscribe to its events with Hear, call it directly and compare what
 * TakeHeard returns. That list is shared by the events of a test and emptied by each TakeHeard, so
 * it pins both the order of events and the absence of others. The last test reads the quest and
 * item tables instead.
 */
#include "FrameworkTest.h"

#include "framework/systems/CurrencySystem.h"
#include "framework/systems/EnergySystem.h"
#include "framework/systems/InventorySystem.h"
#include "framework/systems/ItemCatalog.h"
#include "framework/systems/ScoreSystem.h"
#include "framework/systems/TimeSystem.h"
#include "model/content/SideQuestContent.h"

namespace Dovi::Testing {
namespace {

using namespace Systems;
using GameSystems = FrameworkTest;

TEST_F(GameSystems, MoneyMovesOnlyWhenItIsThere) {
    auto& money = Add<CurrencySystem>(5'000, 20'000);
    Hear(money.OnMoneyChanged, "cash");
    Hear(money.OnBankBalanceChanged, "bank");

    // Each refusal returns false, which is what lets the chain reach the next call. Only the
    // negative amount is logged; asking for more than there is counts as a plain no.
    EXPECT_FALSE(money.SpendMoney(5'001) || money.SpendMoney(-1) || money.Withdraw(20'001) || money.Withdraw(0));
    money.AddMoney(-1);
    // The valid first amount must not be stored when the second throws. The 25.000 further down
    // proves it: 5.000 of untouched cash plus 20.000 withdrawn.
    EXPECT_THROW(money.RestoreBalances(1, -1), std::out_of_range);
    EXPECT_THAT(TakeHeard(), IsEmpty());
    EXPECT_THAT(Phone.TakeLog(), ElementsAre(HasSubstr("SpendMoney menerima"), HasSubstr("AddMoney menerima")));

    EXPECT_TRUE(money.Withdraw(20'000));
    EXPECT_EQ(CurrencySystem::FormatRupiah(money.CurrentMoney()), "Rp 25.000");
    EXPECT_EQ(money.BankBalance(), 0);
    EXPECT_THAT(TakeHeard(), ElementsAre("bank", "cash"));
    // Restoring the same balances still announces both, cash first, whereas a withdrawal announces
    // the bank first.
    money.RestoreBalances(25'000, 0);
    EXPECT_THAT(TakeHeard(), ElementsAre("cash", "bank"));
}

TEST_F(GameSystems, EnergyRunsOutOnce) {
    auto& energy = Add<EnergySystem>(3.f);
    Hear(energy.OnEnergyChanged, "changed");
    Hear(energy.OnEnergyDepleted, "depleted");
    // The first call uses up the 3 that are there and fires both events. The second finds nothing
    // left and reports a change, but no second depletion.
    energy.ConsumeEnergy(5);
    energy.ConsumeEnergy(5);
    EXPECT_THAT(TakeHeard(), ElementsAre("changed", "depleted", "changed"));
    energy.RestoreEnergy(500);
    EXPECT_EQ(energy.CurrentEnergy(), 100);
}

TEST_F(GameSystems, TheTwoBarsAreEndsOfOneBalance) {
    auto& score = Add<ScoreSystem>(ScoreSettings{.FinancialLogic = 70});
    EXPECT_FLOAT_EQ(score.CurrentShariaCompliance(), 30);
    // Sharia goes from 30 to 65, so the other end falls to 35. The sign given to
    // MoveTowardsBalance does not matter: -10 moves 35 up to 45, and 10 more stops at 50 instead
    // of 55. Adding 80 then stops at 100 and leaves 0 opposite.
    score.AdjustShariaCompliance(35);
    EXPECT_FLOAT_EQ(score.CurrentFinancialLogic(), 35);
    score.MoveTowardsBalance(-10);
    EXPECT_FLOAT_EQ(score.CurrentFinancialLogic(), 45);
    score.MoveTowardsBalance(10);
    EXPECT_FLOAT_EQ(score.CurrentFinancialLogic(), 50);
    score.AdjustFinancialLogic(80);
    EXPECT_FLOAT_EQ(score.CurrentShariaCompliance(), 0);
    score.Owner().Destroy();

    auto& apart = Add<ScoreSystem>(ScoreSettings{.FinancialLogic = 70, .UseSharedBalance = false});
    // Without the shared balance this leaves 70 as it is, and raising one bar does not lower the
    // other.
    apart.MoveTowardsBalance(10);
    apart.AdjustShariaCompliance(80);
    EXPECT_FLOAT_EQ(apart.CurrentFinancialLogic(), 70);
    EXPECT_FLOAT_EQ(apart.CurrentShariaCompliance(), 100);
}

TEST_F(GameSystems, AFreeClockTurnsTheWeekByItself) {
    // Day 6 is the Sunday of the first week, counted from zero. The wait covers 23:59, 00:00 and
    // 00:01, and at midnight the day is announced before its minute.
    auto& clock = Add<TimeSystem>(ClockSettings{.Hour = 23, .Minute = 58, .DayIndex = 6});
    Hear(clock.OnMinuteChanged, "minute");
    Hear(clock.OnDayChanged, "day");
    Phone.Wait(1.1f);
    EXPECT_THAT(TakeHeard(), ElementsAre("minute", "day", "minute", "minute"));
    EXPECT_EQ(clock.GetFormattedDay() + " " + clock.GetFormattedTime(), "Monday, 2nd week 00:01");
}

TEST_F(GameSystems, AStoryClockAnnouncesOneDawnANightAndKeepsItsDay) {
    auto& clock = Add<TimeSystem>();
    // Story days count from one: 79 is 11 full weeks and 2 days, hence Tuesday of the 12th week.
    // Day 0 further down is shown as the first Monday.
    clock.SetStoryDay(79, true, 30);
    Hear(clock.OnStoryDawn, "dawn");
    Hear(clock.OnDayChanged, "day");
    // More than three days' worth of minutes, yet one dawn is heard and the day stays, since a
    // story clock changes its day through SetStoryDay.
    clock.SkipMinutes(5000);
    EXPECT_THAT(TakeHeard(), ElementsAre("dawn"));
    EXPECT_EQ(clock.GetFormattedDay() + " " + clock.GetFormattedTime(), "Tuesday, 12th week 23:00");

    clock.SkipMinutes(120);
    clock.SetStoryDay(0, true, 5);
    clock.SkipMinutes(120);
    EXPECT_THAT(TakeHeard(), ElementsAre("day")) << "a night that was slept has no dawn of its own";
    EXPECT_EQ(clock.GetFormattedDay(), "Monday, 1st week");
}

TEST_F(GameSystems, AFullBagStillStacks) {
    auto& bag = Add<InventorySystem>(2);
    // Names are compared with their case, so these two fill both slots and Struk is refused.
    EXPECT_TRUE(bag.AddItem("Buku", {}) && bag.AddItem("buku", {}));
    EXPECT_FALSE(bag.AddItem("Struk", {}));
    EXPECT_THAT(Phone.TakeLog(), ElementsAre("Inventory penuh, tidak bisa menambah item baru."));
    EXPECT_TRUE(bag.AddItem("buku", {}, 2));

    bag.RemoveItemAt(0);
    EXPECT_FALSE(bag.Select(0) || bag.Select(2) || bag.Select(-1));
    // Joins the stack of 3 in slot 1 although slot 0 is now empty.
    bag.AddItem("buku", {});
    EXPECT_EQ(bag.Slots()[1].Quantity, 4);
}

TEST_F(GameSystems, TheSelectionKeepsItsPlaceAndEndsWithItsStack) {
    auto& bag = Add<InventorySystem>();
    bag.AddItem("Buku", {});
    bag.AddItem("Struk", {}, 2);
    bag.Select(0);
    // The selection belongs to the slot, not to the item, so it now points at Struk.
    bag.SwapSlots(0, 1);
    EXPECT_EQ(bag.SelectedIndex(), bag.IndexOf("Struk"));

    Hear(bag.OnSelectionChanged, "selection");
    Hear(bag.OnInventoryChanged, "contents");
    // Asks for 3 of the 2 that are there, which empties the slot and ends the selection before the
    // contents are announced.
    bag.RemoveItemAt(0, 3);
    EXPECT_THAT(TakeHeard(), ElementsAre("selection", "contents"));
    EXPECT_EQ(bag.SelectedIndex(), InventorySystem::NoSlot);
}

TEST_F(GameSystems, EveryItemThatAQuestGivesHasWordsAndAnIconOfItsOwn) {
    std::map<const void*, std::string> drawings;
    int given = 0;
    for (const auto& quest : Adventure::SideQuestContent::All())
        for (const auto& step : quest.Steps)
            if (step.RewardItem) {
                ++given;
                EXPECT_NE(ItemCatalog::Get(*step.RewardItem).Usage, ItemCatalog::Get("").Usage) << *step.RewardItem;
                EXPECT_TRUE(ItemCatalog::Icon(*step.RewardItem)) << *step.RewardItem;
                // Drawings are told apart by the address of their data. On a repeat, emplace keeps
                // the earlier entry, so the same item may be given twice but two items may not
                // share a drawing.
                const auto [drawn, first] =
                    drawings.emplace(ItemCatalog::Get(*step.RewardItem).Icon.data(), *step.RewardItem);
                EXPECT_TRUE(first || drawn->second == *step.RewardItem)
                    << *step.RewardItem << " looks like " << drawn->second;
            }
    // Keeps the test from passing on an empty list of rewards.
    EXPECT_GT(given, 0);
    EXPECT_TRUE(ItemCatalog::Icon("Buku Bon Baru") == ItemCatalog::Icon("Buku Bon Baru"));
    EXPECT_FALSE(ItemCatalog::Icon("buku bon baru"));
}

} // namespace

} // namespace Dovi::Testing
