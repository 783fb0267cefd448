/*
 * Tries the cash machine, the travel question and the scene fade on their own, without installing
 * the game. The fixtures place a player and build the panel, and the tests drive it by keys,
 * buttons or direct calls while they watch the card's opacity, the log and whether the player's
 * movement is locked. A panel or fade that takes the player's movement has to give it back at the
 * end, also after a cancellation or an error.
 */
#include "interface/InterfaceTest.h"
#include "scenes/pieces/WorldPieces.h"

namespace Dovi::Testing {
namespace {

struct Panels : InterfaceTest {
    Player::PlayerController& Hero = Authored::AddPlayer({0, 0});
};

TEST_F(Panels, TheAtmOffersOnlyWhatTheBalanceCoversAndWorksByKeys) {
    AtmUI& atm = Authored::AddAtmPanel();
    // No cash and 15,000 in the bank: enough for the 10,000 button, too little for the 20,000 one.
    auto& money = Add<Systems::CurrencySystem>(0, 15'000);
    atm.Show(&Hero);
    Phone.Wait(0.2f);
    EXPECT_TRUE(Hero.MovementLocked());
    EXPECT_FALSE(Enabled("Rp 20.000"));

    // Enter takes the focused 10,000 and leaves 5,000. That disables the button just used, so the
    // focus has to move on to the closing button.
    Phone.PressKey(Key::Enter);
    EXPECT_EQ(money.CurrentMoney(), 10'000);
    EXPECT_TRUE(Phone.Shows("Saldo ATM: Rp 5.000"));
    EXPECT_FALSE(Enabled("Rp 10.000"));
    EXPECT_EQ(Focused(), "Tutup");

    Phone.PressKey(Key::Escape);
    EXPECT_FALSE(Hero.MovementLocked());
    EXPECT_THAT(Phone.Buttons(), testing::IsEmpty());
}

TEST_F(Panels, AQuestionIsAnsweredOnceAndItsFadeTurnsWhereItStands) {
    TravelConfirmationUI& panel = Authored::AddTravelConfirmation();
    const auto& group = *panel.Owner().GetComponent<CanvasGroup>();
    std::string answers;
    const auto note = [&](char answer) { return [&answers, answer] { answers += answer; }; };
    // The second question replaces the first before it is answered, so neither 'a' nor 'b' may
    // turn up in the answers.
    panel.Show("Dulu?", note('a'), note('b'));
    panel.Show("Pergi?", note('Y'), note('N'));
    Phone.Frames(2);
    Press("Ya");
    EXPECT_FALSE(panel.IsShowing());
    EXPECT_THAT(group.Alpha, testing::AllOf(testing::Gt(0), testing::Lt(0.9f)));
    // The panel is still fading out here, and Enter must not answer a second time.
    Phone.PressKey(Key::Enter);
    Phone.Wait(0.2f);
    EXPECT_EQ(group.Alpha, 0);

    ReduceMotion();
    panel.Show("Pergi?", note('Y'), note('N'));
    EXPECT_EQ(group.Alpha, 1);
    Phone.PressKey(Key::Escape);
    EXPECT_EQ(answers, "YN");
}

// The members are built in this order, and the card is looked up on the fader's owner, so the
// fader has to come first.
struct Fades : Panels {
    SceneFadeController& Fader = Authored::AddFadeCard();
    CanvasGroup& Card = *Fader.Owner().GetComponent<CanvasGroup>();
    GameObject& Destination = GameObject::Create("Destination", {9, 4});
};

TEST_F(Fades, ThePlayerIsMovedInTheDarkAndFreedInTheLight) {
    // A missing destination is refused at once. A missing camera is allowed, as the next test
    // passes none.
    EXPECT_THROW(Fader.TransitionTo(Hero, Hero.Body(), nullptr, nullptr), std::invalid_argument);
    bool arrived = false;
    Fader.TransitionTo(Hero, Hero.Body(), Destination, Core::CameraFollow::Instance(), [&] { arrived = true; });
    ASSERT_TRUE(Phone.WaitUntil([&] { return Hero.Body().Position() == Vec2(9, 4); }));
    EXPECT_EQ(Card.Alpha, 1);
    // The card stops blocking input before the move is over, and the player stays locked until the
    // callback has run.
    ASSERT_TRUE(Phone.WaitUntil([&] { return !Card.BlocksRaycasts; }));
    EXPECT_TRUE(Hero.MovementLocked());
    ASSERT_TRUE(Phone.WaitUntil([&] { return arrived; }));
    EXPECT_FALSE(Hero.MovementLocked());
}

TEST_F(Fades, NeitherACancellationNorAFailureLeavesThePlayerBehindTheCard) {
    const auto free = [&] { return Card.Alpha == 0 && !Card.BlocksRaycasts && !Hero.MovementLocked(); };
    Cancellation cancellation;
    const RoutineHandle move =
        Fader.StartRoutine(Fader.TransitionToAsync(Hero, Hero.Body(), Destination, nullptr, cancellation));
    Phone.Frames(5);
    cancellation.Cancel();
    Phone.Frames(2);
    EXPECT_EQ(move.Status(), RoutineStatus::Cancelled);
    EXPECT_TRUE(free());

    // The work done in the dark throws. The card must still clear and free the player, and the
    // error goes to the log.
    Fader.PlayTimeSkip("Hari ke-2", Hero, [] { throw std::runtime_error("gagal"); });
    Phone.Frames(5);
    EXPECT_TRUE(Phone.Shows("Hari ke-2"));
    Phone.Wait(0.5f);
    EXPECT_TRUE(free());
    EXPECT_THAT(Phone.TakeLog(), ElementsAre(HasSubstr("gagal")));
}

} // namespace
} // namespace Dovi::Testing
