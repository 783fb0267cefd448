/*
 * Plays the hours around dawn through the phone. The tests open a prepared state, run the clock to
 * an hour, then sleep, stay awake or keep a screen open, and compare funds, energy, score and the
 * stored save with values read before the night. Those values must be read before the clock
 * reaches six, because dawn is when the day turns and the accounts settle. The later tests cover
 * the hours of the bed, the evening notice, the light and the night pictures.
 */
#include "TownLifeTest.h"
#include "framework/camera/CameraBounds.h"
#include "framework/systems/CurrencySystem.h"
#include "framework/systems/EnergySystem.h"
#include "framework/systems/ScoreSystem.h"
#include "model/rules/DayLight.h"
#include "model/rules/InvestmentRules.h"
#include "model/rules/PinjolRules.h"

namespace Dovi::Testing {
namespace {

using namespace Adventure;
using CaseContent::Bed;

class Nights : public TownLifeTest {
protected:
    // Ujrah is what the holding opened below pays at one dawn, and Interest is what Loan gains
    // there. A night in bed thus moves the funds by -50,000 + 2,000 = -48,000 and the debt from
    // 100,000 to 105,000.
    static constexpr int Cash = 200'000, Rent = 50'000, Ujrah = 2'000, Loan = 100'000, Interest = 5'000;

    /// Tired, in debt, holding sukuk that pay daily, and with a withdrawal that no save has seen.
    void OpenWithAccounts(int day, int loanAge = 0) {
        // The loan is taken loanAge days early and the state then moved on to the wanted day.
        // DebtAccruedDay moves along with Day, so the coming dawn adds one day of interest and not
        // one for each day skipped.
        State state = Lodger(day - loanAge);
        std::string feedback;
        ASSERT_TRUE(PinjolRules::Borrow(state, Loan, feedback)) << feedback;
        state.Day = state.DebtAccruedDay = day;
        state.Holdings.push_back({"sukuk.pasar", 2, day, 0});
        // Set after Borrow, so the cash is 200,000 whatever the loan paid out.
        state.Money = Cash;
        state.Bank = 500'000;
        state.RentPerDay = Rent;
        Open(state);
        // Needs the running game, so it follows Open. Without it the energy could already be full
        // and a night's rest would show no difference.
        Energy().ConsumeEnergy(40);
    }

    void Withdraw(int amount) { ASSERT_TRUE(Money().Withdraw(amount)); }
    static Systems::CurrencySystem& Money() { return *Systems::CurrencySystem::Instance(); }
    static Systems::EnergySystem& Energy() { return *Systems::EnergySystem::Instance(); }
    static float Sharia() { return Systems::ScoreSystem::Instance()->CurrentShariaCompliance(); }
    // Cash and bank together, so a withdrawal leaves the sum alone: 200,000 + 500,000 and 300,000
    // + 400,000 are both 700,000. Whether a withdrawal survived the night has to be read from the
    // bank balance.
    static int Funds() { return Money().CurrentMoney() + Money().BankBalance(); }
};

TEST_F(Nights, OneAsleepChargesRentSettlesAndRestores) {
    OpenWithAccounts(2);
    RunClockTo(21);
    Use(Bed);
    EXPECT_TRUE(Phone->Shows("1 kasus warga masih terbuka"));
    Shot("sleep-question");
    const int funds = Funds();
    const float sharia = Sharia();
    // Made while the sleep question is open. A night that settled from the last save instead of
    // the live balances would put the bank back to 500,000.
    Withdraw(100'000);
    Press("Tidur");
    EXPECT_TRUE(ComesToShow("Hari ke-3"));
    ASSERT_TRUE(Phone->WaitUntil([] { return Game().Activity() == Activity::Dialogue; }));
    EXPECT_EQ(Clock().CurrentHour(), 6);
    ReadOn();

    // The separator at the end requires that another entry follows the rent in the same notice.
    EXPECT_TRUE(ComesToShow("Sewa kamar Rp50.000 dibayar ke Bu Tini.  •  "));
    Shot("morning-sums");
    EXPECT_EQ(Funds(), funds - Rent + Ujrah);
    EXPECT_LT(Money().BankBalance(), 500'000) << "the withdrawal was undone";
    EXPECT_EQ(Energy().CurrentEnergy(), Energy().MaxEnergy());
    // Two points go with a fresh loan; the next test, where the loan is overdue, expects four.
    EXPECT_FLOAT_EQ(Sharia(), sharia - 2);
    EXPECT_EQ(Stored().Day, 3);
    EXPECT_EQ(Stored().Debt, Loan + Interest);
    EXPECT_EQ(Stored().Money + Stored().Bank, Funds());
    EXPECT_TRUE(Game().CanExplore());
}

TEST_F(Nights, OneAwakeSettlesWithNoRentAndNoRestEvenUnderAScreen) {
    // One day past the term, so the debt at dawn grows by the late fee on top of the single day of
    // interest.
    OpenWithAccounts(20, PinjolRules::DueDays + 1);
    RunClockTo(5, 55);
    const int funds = Funds();
    const float sharia = Sharia(), energy = Energy().CurrentEnergy();
    Withdraw(100'000);
    // Opens a screen five minutes before six; the day has to turn while it is up.
    Phone->PressKey(Key::I);

    EXPECT_TRUE(ComesToShow("Hari ke-21 • Dovi begadang semalaman, energi tidak pulih"));
    EXPECT_EQ(Funds(), funds + Ujrah);
    EXPECT_LT(Money().BankBalance(), 500'000) << "the withdrawal was undone";
    EXPECT_EQ(Energy().CurrentEnergy(), energy);
    EXPECT_FLOAT_EQ(Sharia(), sharia - 4);
    EXPECT_EQ(Stored().Day, 21);
    EXPECT_EQ(Stored().Debt, Loan + Interest + PinjolRules::LateFee);
}

TEST_F(Nights, ADawnUnderTheJournalListsTheCaseThatTheDayBrings) {
    Open(Lodger(1));
    RunClockTo(5);
    Phone->PressKey(Key::J);
    const auto canTurn = [&] {
        for (const SeenButton& button : Phone->Buttons())
            if (button.Label == "Berikutnya >")
                return button.Enabled;
        return false;
    };
    // Leafs to the last page, so the new case must show up without a further key press once the
    // day turns.
    while (canTurn())
        Press("Berikutnya >");
    RunClockTo(5, 59);
    Shot("journal-before-dawn");
    EXPECT_FALSE(Phone->Shows("Harga yang Disembunyikan"));

    EXPECT_TRUE(ComesToShow("Hari ke-2"));
    Shot("journal-after-dawn");
    EXPECT_EQ(Game().Activity(), Activity::Journal);
    EXPECT_TRUE(Phone->Shows("KASUS WARGA  /  Harga yang Disembunyikan"));
}

TEST_F(Nights, SleepingAfterMidnightPassesOneDayOnly) {
    Open(Lodger(10));
    RunClockTo(2);
    Use(Bed);
    Press("Tidur");
    Phone->Wait(3);
    ReadOn();
    // Runs on to 23 without crossing another dawn. A day counted at midnight as well as at six
    // would give 12 here.
    RunClockTo(23);
    EXPECT_EQ(Game().State().Day, 11);
}

TEST_F(Nights, NoRentIsChargedWhenTheLastDayDawnsOverTheQuestion) {
    // Before the answer, and then in the moment between it and the blackout.
    for (const bool answerFirst : {false, true}) {
        OpenWithAccounts(State::MaxDay - 1);
        RunClockTo(2);
        Use(Bed);
        const int funds = Funds();
        if (answerFirst)
            Press("Tidur");
        // Brings the dawn on while the question is still open, or just after its answer. Either
        // way nobody has slept in the room yet, so the funds gain the ujrah and lose no rent.
        RunClockTo(6);
        if (!answerFirst)
            Press("Tidur");
        Phone->Wait(3);
        EXPECT_TRUE(Phone->Shows("Sudah terlalu banyak hari berlalu")) << answerFirst;
        ReadOn();
        // From seven round to 6.01 the clock passes a second dawn. The day must stay at MaxDay and
        // the ujrah must not be paid again.
        RunClockTo(7);
        RunClockTo(6, 1);

        EXPECT_EQ(Game().State().Day, State::MaxDay);
        EXPECT_EQ(Funds(), funds + Ujrah);
        EXPECT_TRUE(Game().CanExplore());
    }
}

TEST_F(Nights, TheBedOffersSleepFromSixUntilFour) {
    Open(Lodger(1));
    // Both sides of each limit, in clock order: 17, 18, 3 and 4 follow one another without passing
    // six, so the day stays 1.
    const std::pair<int, const char*> answers[] = {
        {17, "Baru pukul 17.00"}, {18, "Tidur sampai"}, {3, "Tidur sampai"}, {4, "Baru pukul 04.00"}};
    for (const auto& [hour, answer] : answers) {
        RunClockTo(hour);
        Use(Bed);
        EXPECT_TRUE(ComesToShow(answer)) << hour;
        ReadOn();
        // An offer of sleep leaves its question open, and it has to be declined before the next
        // round can use the bed.
        if (Game().Activity() == Activity::Item)
            Press("Nanti dulu");
    }
    EXPECT_EQ(Game().State().Day, 1);
}

TEST_F(Nights, EveningIsAnnouncedAndDarkensTheStreetMoreThanARoom) {
    Open(Lodger(1));
    EXPECT_EQ(Clock().CurrentHour(), Game().Content().StartHour);
    Phone->Wait(1);
    EXPECT_FALSE(Phone->Shows(" tiba"));
    RunClockTo(18);
    EXPECT_TRUE(Phone->Shows("Malam tiba • warga berganti kesibukan"));

    RunClockTo(1);
    for (const auto& [area, light] :
         {std::pair("Jalan Pasar", DayLight::Outdoor(1)), std::pair("Kamar Dovi", DayLight::Indoor(1))}) {
        GoTo(Session().AreaIndex(area));
        Phone->Wait(1);
        EXPECT_EQ(Scenes::Find<GlobalLight>()->Tint.ToBytes(), light.ToBytes()) << area;
    }
}

TEST_F(Nights, ARoomShowsItsOwnNightPictureAndStillLetsTheCameraPastItsWalls) {
    Open(Lodger(1));
    RunClockTo(1);
    for (const auto& [area, file, room] : {std::tuple("Kamar Dovi", "Kota/J2K_KamarDovi", true),
                                           std::tuple("Jalan Pasar", "Kota/J2_JalanPasar", false)}) {
        const int index = Session().AreaIndex(area);
        GoTo(index);
        const Sprite night = Resources::LoadSprite(std::string(file) + "_Malam", 32);
        // Checked first, because an empty sprite could equal the picture of a renderer that has
        // none.
        ASSERT_TRUE(night) << area;
        const auto renderers = Scenes::FindAll<SpriteRenderer>();
        EXPECT_TRUE(std::ranges::any_of(renderers, [&](const SpriteRenderer* map) { return map->Picture == night; }))
            << area;

        const Vec2 half = Core::CameraBounds::FindContaining(Session().Spawns.at(std::size_t(index)))->HalfExtents();
        const Vec2 picture = night.Bounds().Size() / 2.f;
        // In the room the camera bounds must exceed the picture on both axes; on the street they
        // must match it exactly.
        EXPECT_EQ(half.x > picture.x && half.y > picture.y, room) << area;
        EXPECT_EQ(half == picture, !room) << area;
    }
}

} // namespace
} // namespace Dovi::Testing
