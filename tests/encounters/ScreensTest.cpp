/*
 * Tests the controllers that put the fights on screen, apart from any chapter: how they refuse a
 * bad definition, how often they report their end, and what they leave behind. The floating
 * numbers of the arena are followed from their first frame back into their pool.
 */
#include "encounters/arena/ActionEncounterController.h"
#include "encounters/choice/BattleEncounterController.h"
#include "encounters/view/FloatingCombatText.h"
#include "framework/FrameworkTest.h"
#include "framework/core/Accessibility.h"
#include "scenes/fights/Fights.h"

namespace Dovi::Testing {
namespace {

using EncounterScreens = FrameworkTest;

TEST_F(EncounterScreens, AMissingOrInvalidDefinitionStopsWithItsSentence) {
    const auto failsWith = [](const char* sentence) {
        return testing::ThrowsMessage<std::logic_error>(testing::StrEq(sentence));
    };
    auto& arena = Add<Campaign::ActionEncounterController>();
    EXPECT_THAT([&] { arena.Begin(); }, failsWith("Action encounter definition is missing."));
    arena.Definition = Authored::ArenaBoss(1);
    EXPECT_THAT([&] { arena.Begin(); }, failsWith("Identitas boss belum lengkap."));

    auto& battle = Add<Battle::BattleEncounterController>();
    EXPECT_THAT([&] { battle.Begin(); }, failsWith("Dana Kilat definition is missing."));
    // A definition now exists but holds only defaults, so the complaint moves on from a missing
    // definition to its missing sprites.
    battle.Definition.emplace();
    EXPECT_THAT([&] { battle.Begin(); }, failsWith("Sprite Dovi dan monster wajib diisi."));
    // A refused start must not leave half a screen behind, not even some frames later.
    Phone.Frames(2);
    EXPECT_THAT(Phone.Texts(), IsEmpty());
}

TEST_F(EncounterScreens, AFightFinishesOnceAndTakesItsScreenWithIt) {
    for (const int chapter : {2, 3}) {
        auto& fight = Authored::StartFight(chapter, GameObject::Create("Host"), nullptr);
        Hear(fight.Finished, "finished");
        fight.Cancel();
        // The second cancel must stay unheard, as must the fight below that goes down with its
        // host: each round hears "finished" just once.
        fight.Cancel();

        GameObject& host = GameObject::Create("Host");
        Hear(Authored::StartFight(chapter, host, nullptr).Finished, "destroyed");
        host.Destroy();
        Phone.Frames();
        EXPECT_THAT(TakeHeard(), ElementsAre("finished"));
        EXPECT_THAT(Phone.Texts(), IsEmpty());
    }
}

TEST_F(EncounterScreens, FloatingTextsRiseFadeAndReturnToTheirPool) {
    auto& texts = Add<Campaign::FloatingCombatText>();
    const auto shown = [&] { return texts.Owner().GetComponentsInChildren<WorldText>(); };
    for (int i = 0; i < 15; ++i)
        texts.Show({1, 1}, "-12", Colors::White, 2);
    // Fifteen were asked for, but no more than 14 are out at a time.
    ASSERT_EQ(shown().size(), 14u);
    // Takes one text away behind the pool's back; the rest must go on and the pool stay usable.
    shown().back()->Owner().Destroy();

    Phone.Wait(0.6f);
    const WorldText& first = *shown().front();
    EXPECT_THAT(first.Owner().LocalPosition(), IsNear(Vec2(1, 1.9375f), 0.01f));
    EXPECT_THAT(first.Owner().LocalScale(), IsNear(Vec2(2), 0.01f));
    EXPECT_NEAR(first.Tint.A, 0.556f, 0.01f);

    Time::SetScale(0);
    Preferences().SetInt(Core::Accessibility::ReducedMotionKey, 1);
    // Game time stands still, so the text does not age. Its height is still worked out anew, and
    // reduced motion brings it down from 0.9375 to 0.2625 above its start.
    Phone.Wait(1);
    EXPECT_THAT(first.Owner().LocalPosition(), IsNear(Vec2(1, 1.2625f), 0.01f));
    Time::SetScale(1);
    // With 0.85 s of game time behind them, all texts have run out.
    Phone.Wait(0.25f);
    EXPECT_THAT(shown(), IsEmpty());

    texts.Show({}, "-12", Colors::White, 1);
    EXPECT_EQ(shown().size(), 1u);
    texts.Clear();
    EXPECT_THAT(shown(), IsEmpty());
}

} // namespace
} // namespace Dovi::Testing
