/*
 * Follows money through sukuk holdings and loans, using exact sums and the exact messages shown to
 * the player. A test acts on the fixture's State, moves its Day forward by hand or with PassNight,
 * and then calls Settle or Accrue to catch up on the days gone by. The last test tries refused
 * moves and expects the state to stay as it was.
 */
#include "model/rules/InvestmentRules.h"
#include "model/rules/PinjolRules.h"

#include <gmock/gmock.h>

namespace Dovi::Adventure {
namespace {

using InvestmentRules::Buy;
using InvestmentRules::Settle;
using namespace PinjolRules;

struct Money : testing::Test {
    const InvestmentListing* Studio = InvestmentContent::Find("sukuk.senirupa");
    const InvestmentListing* Market = InvestmentContent::Find("sukuk.pasar");
    AdventureState State;
    std::string Feedback;
};

TEST_F(Money, ASukukPaysEachPeriodAndThenItsPrincipal) {
    EXPECT_EQ(Studio->RateLabel(), "2% / 2 hari");
    EXPECT_EQ(Market->RateLabel(), "1% / hari");
    // Three units cost 300,000. The wallet is emptied first and the bank covers the rest, leaving
    // 800,000 of the initial 1,100,000. The payout is 2% of 300,000, or 6,000 per period.
    ASSERT_TRUE(Buy(State, Studio, 3, Feedback));
    EXPECT_EQ(Feedback, "3 unit Sukuk Ijarah Gedung Seni Rupa & Desain dibeli • ujrah Rp6.000 tiap 2 hari.");
    EXPECT_EQ(State.Money, 0);
    EXPECT_EQ(State.Bank, 800'000);
    EXPECT_EQ(InvestmentRules::Invested(State), 300'000);

    // Three days after buying on day 1, one two-day period is complete. The second Settle finds
    // nothing new, and the next payout falls on 1 + 2 × 2 = day 5.
    State.Day = 4;
    EXPECT_EQ(Settle(State), "Ujrah sukuk Rp6.000 masuk dompet.");
    EXPECT_EQ(Settle(State), std::nullopt);
    EXPECT_EQ(InvestmentRules::NextPayoutDay(State.Holdings.at(0)), 5);

    // Long after maturity, just the four remaining periods are paid: 4 × 6,000 = 24,000, plus the
    // principal. Late settling earns nothing extra.
    State.Day = 20;
    EXPECT_EQ(Settle(State), "Ujrah sukuk Rp24.000 + pokok jatuh tempo Rp300.000 masuk dompet.");
    EXPECT_EQ(State.Money, 330'000);
    EXPECT_TRUE(State.Holdings.empty());
    EXPECT_EQ(State.Evidence.back(), Studio->MaturityNote);
}

TEST_F(Money, PayoutsSpillIntoTheBankAndStopAtTheLimit) {
    // Each holding returns 7 × 1,000 plus 100,000, so 214,000 comes in. The wallet takes 50,000 up
    // to its limit and the bank gets 164,000. In the second pair the bank has room for just
    // 10,000, and the rest is not credited.
    for (const auto& [before, after] : {std::pair{0, 164'000}, {1'990'000, 2'000'000}}) {
        State = {
            .Money = 1'950'000, .Bank = before, .Day = 8, .Holdings = {{"sukuk.pasar", 1, 1}, {"sukuk.pasar", 1, 1}}};
        Settle(State);
        EXPECT_EQ(State.Money, 2'000'000);
        EXPECT_EQ(State.Bank, after);
    }
}

TEST_F(Money, ALoanGrowsDailyAndFasterOnceLate) {
    ASSERT_TRUE(Borrow(State, 500'000, Feedback));
    EXPECT_EQ(Feedback, "Rp450.000 masuk dompet • utangmu Rp500.000, jatuh tempo Hari ke-6.");
    EXPECT_EQ(Accrue(State), std::nullopt);
    State.Day = 2;
    EXPECT_EQ(Accrue(State), "DanaKilat: bunga harian Rp25.000 • utang kini Rp525.000.");
    State.Day = 6;
    EXPECT_FALSE(Overdue(State));
    // Five days are caught up in one call. Interest of 5% is rounded down daily, taking 525,000 to
    // 638,139 by day 6; day 7 adds 31,906 interest and a 10,000 fine, giving 680,045.
    State.Day = 7;
    EXPECT_EQ(Accrue(State),
              "DanaKilat MENAGIH: lewat jatuh tempo • utang naik Rp155.045 jadi Rp680.045 (bunga + denda).");
    EXPECT_EQ(DebtAfter(500'000, 6), State.Debt);
    EXPECT_EQ(DebtAfter(500'000, 100), MaxDebt);
}

TEST_F(Money, PayingOffTellsWhatTheLoanCost) {
    Borrow(State, 500'000, Feedback);
    State.PassNight();
    Accrue(State);
    EXPECT_TRUE(Repay(State, 500'000, Feedback));
    EXPECT_EQ(Feedback, "Rp500.000 dibayar • sisa utang Rp25.000.");
    // The offer of 900,000 is cut down to the 25,000 still owed. The cost of 75,000 is the 50,000
    // held back at payout plus one day's interest of 25,000.
    EXPECT_TRUE(Repay(State, 900'000, Feedback));
    EXPECT_EQ(Feedback, "Lunas. Ongkos pinjaman ini Rp75.000 — catat baik-baik.");
    EXPECT_EQ(InvestmentRules::Funds(State), 1'100'000 - 75'000);
    EXPECT_TRUE(State.Valid());
}

TEST_F(Money, ARefusalSaysWhyAndChangesNothing) {
    // These return closures that keep the amount by value but reach State through this, so the
    // attempt sees the state assigned later in the loop.
    const auto buy = [this](int units) { return [=, this] { return Buy(State, Market, units, Feedback); }; };
    const auto borrow = [this](int amount) { return [=, this] { return Borrow(State, amount, Feedback); }; };
    const auto repay = [this](int amount) { return [=, this] { return Repay(State, amount, Feedback); }; };
    // Amounts sit at the edges: 12 units cost 1,200,000 against funds of 1,100,000, and a wallet
    // of 1,550,001 plus a 450,000 payout would pass 2,000,000 by one. The last repayment is first
    // cut to the debt, so the shortfall is 100,000 and not 1,900,000.
    const std::tuple<AdventureState, std::function<bool()>, const char*> cases[] = {
        {{}, [this] { return Buy(State, nullptr, 1, Feedback); }, "Penawaran tidak ditemukan."},
        {{.TutorialStep = 1}, buy(1), "Selesaikan tutorial dulu."},
        {{}, buy(0), "Jumlah unit 1–20."},
        {{}, buy(21), "Jumlah unit 1–20."},
        {{}, buy(12), "Uangmu kurang Rp100.000."},
        {{.Holdings = std::vector<Holding>(12)}, buy(1), "Portofoliomu sudah penuh. Tunggu ada yang jatuh tempo."},
        {{}, borrow(200'000), "Nominal tidak tersedia."},
        {{.TutorialStep = 1}, borrow(100'000), "Selesaikan tutorial dulu."},
        {{.Debt = 1}, borrow(100'000), "Masih ada pinjaman berjalan. Lunasi dulu sebelum meminjam lagi."},
        {{.Money = 1'550'001}, borrow(500'000), "Dompetmu masih penuh — kamu tidak butuh pinjaman."},
        {{}, repay(1), "Tidak ada pinjaman berjalan."},
        {{.Debt = 1}, repay(0), "Nominal tidak sah."},
        {{.Debt = 1'200'000}, repay(3'000'000), "Uangmu kurang Rp100.000."},
    };
    for (const auto& [before, attempt, reason] : cases) {
        State = before;
        EXPECT_FALSE(attempt()) << reason;
        EXPECT_EQ(Feedback, reason);
        EXPECT_EQ(State, before) << reason;
    }
}

} // namespace
} // namespace Dovi::Adventure
