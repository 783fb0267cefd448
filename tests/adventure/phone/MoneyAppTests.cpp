/*
 * Borrows, repays and invests through the phone's apps and compares the screen, the live wallet
 * and the stored state with fixed sums. A test opens a state with known cash and bank money,
 * presses buttons by label, and moves the days either with the phone closed (PassNights) or under
 * the open app (DawnUnderTheScreen). Payments take the cash first and the rest from the bank.
 */
#include "adventure/phone/PhoneTest.h"
#include "framework/systems/ScoreSystem.h"
#include "model/rules/InvestmentRules.h"

namespace Dovi::Testing {
namespace {

using LoanApp = PhoneTest;
using InvestmentApp = PhoneTest;

float Compliance() {
    return Systems::ScoreSystem::Instance()->CurrentShariaCompliance();
}

TEST_F(LoanApp, ALoanGrowsPastItsDueDayAndIsRepaid) {
    Open(WithMoney(10'000, 200'000));
    OpenApp("Pinjol");
    Choose({"Lihat"});
    // A loan of Rp100.000 pays out Rp90.000 and grows by 5% a night, rounded down: 105.000,
    // 110.250, then 115.762 after three nights. Past the due day each night adds Rp10.000 more,
    // which gives 161.208 after seven.
    ExpectShown({"Masuk dompet hanya Rp90.000", "Rp115.762", "Rp161.208"});
    Choose({"Tetap pinjam"});
    ExpectShown({"PINJAMAN BERJALAN", "Utang Rp100.000", "Jatuh tempo Hari ke-6", "besok jadi Rp105.000",
                 "Rp90.000 masuk dompet"});
    ExpectBalances(100'000, 200'000);
    EXPECT_FLOAT_EQ(Compliance(), 40);

    PassNights(5);
    OpenApp("Pinjol");
    ExpectShown({"PINJAMAN BERJALAN", "Utang Rp127.627", "besok jadi Rp144.008"});
    PassNights(1);
    OpenApp("Pinjol");
    ExpectShown({"LEWAT JATUH TEMPO", "Utang Rp144.008", "besok jadi Rp161.208"});

    Choose({"Cicil Rp50.000"});
    ExpectShown({"Rp50.000 dibayar • sisa utang Rp94.008.", "sudah dicicil Rp50.000"});
    Reopen();
    OpenApp("Pinjol");
    const float before = Compliance();
    Choose({"Lunasi Rp94.008"});
    // The cost is what was paid beyond what was received: 50.000 + 94.008 - 90.000 = 54.008. The
    // first instalment still counts after Reopen.
    ExpectShown({"Lunas. Ongkos pinjaman ini Rp54.008", "Pinjam Rp500.000"});
    // The instalment leaves 50.000 in cash. The payoff uses that up and takes 44.008 from the
    // bank: 200.000 - 44.008 = 155.992.
    ExpectBalances(0, 155'992);
    EXPECT_EQ(Stored().Debt, 0);
    EXPECT_GE(Compliance(), before);
}

TEST_F(LoanApp, ADawnUnderTheOpenAppShowsAndChargesTheNewDebt) {
    Open(WithMoney(10'000, 200'000));
    OpenApp("Pinjol");
    Choose({"Lihat", "Tetap pinjam"});
    DawnUnderTheScreen();
    ExpectShown({"Utang Rp105.000", "(sekarang Hari ke-2)  •  besok jadi Rp110.250"});
    Choose({"Lunasi Rp105.000"});
    ExpectShown({"Lunas."});
    ExpectBalances(0, 195'000);
    EXPECT_EQ(Stored().Debt, 0);
}

TEST_F(LoanApp, OffersOnlyThePaymentsThatCanBeMade) {
    struct Case {
        int Debt, Cash;
        std::string PayOff;
        bool CanPayOff, CanPayPart;
    };
    // A part payment needs Rp50.000 in cash and a debt larger than that, so the first debt can
    // only be paid off whole. The last case is Rp1 short of a part payment.
    for (const Case& debt :
         {Case{50'000, 50'000, "Lunasi Rp50.000", true, false}, Case{80'000, 50'000, "Lunasi Rp80.000", false, true},
          Case{80'000, 49'999, "Lunasi Rp80.000", false, false}}) {
        State state = WithMoney(debt.Cash, 0);
        state.Debt = debt.Debt;
        state.DebtPrincipal = 100'000;
        state.DebtDay = state.DebtAccruedDay = 1;
        Open(state);
        OpenApp("Pinjol");
        ExpectShown({debt.PayOff});
        EXPECT_EQ(CanPress(debt.PayOff), debt.CanPayOff) << debt.Debt << " with " << debt.Cash;
        EXPECT_EQ(CanPress("Cicil Rp50.000"), debt.CanPayPart) << debt.Debt << " with " << debt.Cash;
    }
}

TEST_F(LoanApp, MoneyThatMovedSinceTheLastSaveIsNotUndone) {
    Open(WithMoney(10'000, 500'000));
    // This goes straight to the wallet, past the saved state. An app that counted from the save
    // would undo it; the right sum in cash is 210.000 + 1.000 + 90.000 = 301.000.
    Wallet().Withdraw(200'000);
    OpenApp("Pinjol");
    ExpectShown({"DANAKILAT • Dompet Rp210.000"});
    Choose({"Lihat"});
    Wallet().AddMoney(1'000);
    Choose({"Tetap pinjam"});
    ExpectBalances(301'000, 300'000);
    Wallet().Withdraw(100'000);
    Choose({"Lunasi Rp100.000"});
    ExpectBalances(301'000, 200'000);

    Choose({"Kembali", "Investasi", "Buka", "Lihat penawaran (2)", "Detail", "Investasikan"});
    Wallet().SpendMoney(1'000);
    Choose({"Ya, investasikan"});
    ExpectBalances(200'000, 200'000);
}

TEST_F(LoanApp, WalkingAwayOrBeingRefusedBorrowsNothing) {
    Open(WithMoney(State::MaxBalance, 0));
    OpenApp("Pinjol");
    Choose({"Lihat", "Tidak jadi"});
    ExpectShown({"Keputusan bijak."});
    Choose({"Lihat", "Tetap pinjam"});
    // A full wallet has no room for the payout, so the loan is refused after the last press and
    // leaves neither a debt nor a loss of compliance.
    ExpectShown({"Dompetmu masih penuh"});
    ExpectBalances(State::MaxBalance, 0);
    EXPECT_EQ(Session().State.Debt, 0);
    EXPECT_FLOAT_EQ(Compliance(), 50);
}

TEST_F(InvestmentApp, SukukAreBoughtPayAndMature) {
    Open(WithMoney(50'000, 1'000'000));
    OpenApp("Investasi");
    Choose({"Buka", "Lihat penawaran (2)", "Detail", "+", "+", "+", "-"});
    // From one unit, three up and one down make 3. Five periods of 2 days from day 1 end on day
    // 11.
    ExpectShown({"3 unit", "Total Rp300.000\nUjrah Rp6.000 tiap 2 hari  •  pokok kembali Hari ke-11"});
    Choose({"Investasikan"});
    ExpectShown({"Rp50.000 dari dompet, Rp250.000 dari rekening", "dompetmu Rp0, total uangmu Rp750.000. Sisakan"});
    Choose({"Ya, investasikan"});
    ExpectShown({"Total diinvestasikan Rp300.000", "Periode 0/5  •  ujrah berikutnya Hari ke-3"});
    ExpectBalances(0, 750'000);

    const auto funds = [] { return Wallet().CurrentMoney() + Wallet().BankBalance(); };
    PassNights(4);
    OpenApp("Investasi");
    Choose({"Portofolio"});
    ExpectShown({"Periode 2/5  •  ujrah berikutnya Hari ke-7  •  jatuh tempo Hari ke-11"});
    EXPECT_EQ(funds(), 762'000);

    PassNights(6);
    Reopen();
    OpenApp("Investasi");
    Choose({"Portofolio"});
    ExpectShown({"Total diinvestasikan Rp0", "Belum ada investasi."});
    // 750.000 left over + 5 x 6.000 ujrah + 300.000 principal = 1.080.000.
    EXPECT_EQ(funds(), 1'080'000);
}

TEST_F(InvestmentApp, ADawnUnderTheOpenAppShowsThePayout) {
    Open(WithMoney(0, 1'000'000));
    OpenApp("Investasi");
    Choose({"Buka", "Lihat penawaran (2)", "Detail", "Investasikan", "Ya, investasikan"});
    ExpectShown({"PORTOFOLIO • Dompet Rp0", "Periode 0/5  •  ujrah berikutnya Hari ke-3"});
    DawnUnderTheScreen();
    DawnUnderTheScreen();
    ExpectShown({"PORTOFOLIO • Dompet Rp2.000", "Periode 1/5  •  ujrah berikutnya Hari ke-5"});

    Choose({"Kembali", "Buka", "Lihat penawaran (2)", "Detail", "Investasikan"});
    ExpectShown({"Dana baru kembali pada Hari ke-13"});
    DawnUnderTheScreen();
    // The return is counted from the day of purchase, so the offer on screen has to move from day
    // 13 to day 14 at dawn.
    ExpectShown({"Dana baru kembali pada Hari ke-14"});
}

TEST_F(InvestmentApp, ThePickerKeepsTheFocusAndStopsAtWhatDoviCanPay) {
    ByKeyboard = true;
    Open(WithMoney(80'000, 400'000));
    OpenApp("Investasi");
    Choose({"Buka", "Lihat penawaran (2)", "Detail"});
    EXPECT_FALSE(CanPress("-"));
    // No Tab is pressed between the turns, so 4 units are reached only if the focus stays on "+".
    // Rp480.000 pays for 4 units of Rp100.000 but not for a fifth.
    for (int presses = 0; presses < 3; ++presses) {
        Phone->Wait(0.15f);
        Phone->PressKey(Key::Enter);
    }
    ExpectShown({"4 unit"});
    EXPECT_FALSE(CanPress("+"));

    Choose({"-", "Investasikan"});
    ExpectShown({"uangmu hanya cukup untuk sewa 3 malam"});
    Choose({"Batal"});
    ExpectShown({"3 unit"});
    ExpectBalances(80'000, 400'000);
}

TEST_F(InvestmentApp, AFullPortfolioRefusesAnotherPurchase) {
    State state = WithMoney(500'000, 0);
    // The cash would cover the purchase, so the refusal has to come from the number of holdings.
    state.Holdings.assign(Adventure::InvestmentRules::MaxHoldings, {"sukuk.pasar", 1, 1, 0});
    Open(state);
    OpenApp("Investasi");
    Choose({"Buka", "Lihat penawaran (2)", "Detail", "Investasikan", "Ya, investasikan"});
    ExpectShown({"Portofoliomu sudah penuh."});
    ExpectBalances(500'000, 0);
}

} // namespace
} // namespace Dovi::Testing
