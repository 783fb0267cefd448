/*
 * Tests the rules of both kinds of fight without a scene or a screen. ActionCombatSession keeps
 * health, swings, dodges and combos on a clock moved by Tick; ArenaFight adds positions, aim and
 * the boss's marked square, moved by Step; BattleSession goes from answer to explanation to the
 * next stage. The definitions that feed them are spoiled one field at a time to see which sentence
 * is reported. Time passes only when a test says so, so the limits can be probed to a hundredth of
 * a second.
 */
#include "encounters/rules/ArenaFight.h"
#include "encounters/rules/BattleSession.h"

#include <gmock/gmock.h>

namespace Dovi::Battle {
namespace {

constexpr float Frame = 1.f / 60;

ActionCombatSession NewSession() {
    return {180, 0.45f, 0.25f, 0.8f, 0.15f};
}

// Valid as it stands: what is not named here keeps its default, and the tests of faults spoil one
// field of it.
ActionEncounterDefinition Boss() {
    return {.BossName = "Bayangan",
            .BossSprite = Engine::Sprite::Of(Engine::Texture::White()),
            .ReferenceUrl = "https://example.org/"};
}

// The right answer is always number 1. There are no sprites, which a session accepts and only the
// stricter validation reports.
BattleEncounterDefinition ThreeStages() {
    const BattleStage stage{"Skill", "Tawaran", {{"a", false, "A"}, {"b", true, "B"}, {"c", false, "C"}}};
    return {.Stages = {stage, stage, stage}};
}

void Pass(ArenaFight& fight, float seconds, Vec2 direction = Vec2(0)) {
    // Rounding keeps the count of frames whole: 0.8 s are 48 steps, where cutting off a quotient
    // just below 48 would give 47.
    for (int frame = 0; frame < RoundToInt(seconds / Frame); ++frame)
        fight.Step(Frame, direction);
}

TEST(Combat, ASwingLandsOnlyInItsWindowAndOncePerTarget) {
    // The ages sit on both sides of each edge of the window. A swing inside it may hit target 1
    // once and target 2 once, so the boss goes from 180 to 144; outside it nothing is lost.
    for (const auto& [age, lands] : {std::pair{0.12f, false}, {0.13f, true}, {0.26f, true}, {0.27f, false}}) {
        auto session = NewSession();
        session.TryAttack();
        session.Tick(age);
        EXPECT_EQ(session.HitBoss(1, 18), lands) << age;
        EXPECT_FALSE(session.HitBoss(1, 18));
        EXPECT_EQ(session.HitBoss(2, 18), lands);
        EXPECT_EQ(session.BossHP(), lands ? 144 : 180);
    }
}

TEST(Combat, ADodgeEndsASwingAndProtectsOnlyAtItsStart) {
    auto session = NewSession();
    session.TryAttack();
    ASSERT_TRUE(session.TryDodge());
    EXPECT_FALSE(session.Attacking() || session.TryAttack());
    session.Tick(0.1f);
    // At 0.1 s the dodge still protects, at 0.2 s it no longer does.
    EXPECT_FALSE(session.HurtPlayer(16));
    EXPECT_TRUE(session.LastBlockedByDodge());
    session.Tick(0.1f);
    EXPECT_TRUE(session.HurtPlayer(16));

    // Now 0.79 s after the dodge and 0.59 s after the blow: the blow still shields from the next
    // one, and a new dodge is not ready. Another 0.07 s end the shield.
    session.Tick(0.59f);
    EXPECT_FALSE(session.HurtPlayer(16) || session.TryDodge());
    session.Tick(0.07f);
    EXPECT_TRUE(session.HurtPlayer(1000));
    // Health stops at zero however hard the blow, and from then on neither move can be started.
    EXPECT_EQ(session.PlayerHP(), 0);
    EXPECT_FALSE(session.TryAttack() || session.TryDodge());
}

TEST(Combat, AComboEndsWithTimeOrABlowAndBrokenStepsChangeNothing) {
    auto session = NewSession();
    const auto hit = [&] {
        session.TryAttack();
        // The first step brings the swing into its window. Had the negative, NaN or infinite one
        // moved the clock, the hit after them would miss.
        for (const float step : {0.2f, -1.f, NAN, INFINITY})
            session.Tick(step);
        session.HitBoss(1, 1);
        session.Tick(1);
    };
    hit();
    hit();
    EXPECT_EQ(session.Combo(), 2);
    // The first two hits lie 1.2 s apart and count together. This makes the next gap 2.7 s, which
    // starts the combo again at 1.
    session.Tick(1.5f);
    hit();
    EXPECT_EQ(session.Combo(), 1);
    session.HurtPlayer(1);
    EXPECT_EQ(session.Combo(), 0);
    EXPECT_EQ(session.BestCombo(), 2);
}

TEST(Arena, TheSquareStaysWhereItWasMarkedAndHurtsToItsCorners) {
    // The player leaves (-2, 0) at 3 units a second. (1, 1) is 1.41 away yet still inside the
    // square and costs 16; (1.1, 0) is nearer but past its side, so the shape cannot be a circle.
    for (const auto& [offset, health] : {std::pair{Vec2(1, 1), 84}, {Vec2(1.1f, 0), 100}}) {
        ArenaFight fight(Boss());
        fight.Step(Length(offset) / 3, Normalized(offset));
        Pass(fight, 0.8f);
        EXPECT_EQ(fight.Phase(), BossPhase::Active);
        EXPECT_EQ(fight.Session().PlayerHP(), health);
        EXPECT_EQ(fight.DangerPosition(), Vec2(-2, 0));
        // By now the boss has marked a new square, this time where the player stands.
        Pass(fight, 1.8f);
        EXPECT_EQ(fight.DangerPosition(), fight.PlayerPosition());
    }
}

TEST(Arena, ASwingNeedsReachAndAim) {
    struct Case {
        float Walk;
        Vec2 Facing;
        int BossHP;
    };
    // One second of walking leads from x = -2 to 1, within reach of the boss; 0.8 s lead only to
    // 0.4, which is too far.
    for (const Case& at : {Case{1, {1, 0}, 162}, {1, {0, 1}, 180}, {0.8f, {1, 0}, 180}}) {
        ArenaFight fight(Boss());
        Pass(fight, at.Walk, {1, 0});
        // Turns the player while hardly moving: 0.001 s are 0.003 units.
        fight.Step(0.001f, at.Facing);
        fight.TryAttack();
        Pass(fight, 0.5f);
        EXPECT_EQ(fight.Session().BossHP(), at.BossHP);
    }
}

TEST(Arena, ADodgeKeepsItsCourseAndTheWallsHold) {
    ArenaFight fight(Boss());
    // Without a direction the dodge goes where the player faces, to the right. The upward push
    // during it is ignored: 0.2 s lead 1.6 units along x and none along y.
    fight.TryDodge(Vec2(0));
    Pass(fight, 0.2f, {0, 1});
    EXPECT_NEAR(Distance(fight.PlayerPosition(), {-0.4f, 0}), 0, 0.01f);
    EXPECT_EQ(fight.Facing(), Vec2(1, 0));
    Pass(fight, 3, {-1, -1});
    EXPECT_EQ(fight.PlayerPosition(), Vec2(-3.7f, -1.7f));
}

// One way to break a sound definition, with the sentence it must lead to.
template <class Definition>
struct Fault {
    void (*Spoil)(Definition&);
    std::string Sentence;
};

TEST(Definitions, AnArenaNamesItsFirstFault) {
    const Fault<ActionEncounterDefinition> faults[] = {
        {[](auto& d) { d.Chapter = 6; }, "Identitas boss belum lengkap."},
        {[](auto& d) { d.BossName = " "; }, "Identitas boss belum lengkap."},
        {[](auto& d) { d.BossDamage = 0; }, "HP dan damage harus positif."},
        {[](auto& d) { d.Recovery = NAN; }, "Timing boss tidak valid."},
        {[](auto& d) { d.DodgeImmunity = 0.3f; }, "Timing Dovi tidak valid."},
        {[](auto& d) { d.ReferenceUrl = "http://example.org/"; }, "Rujukan HTTPS diperlukan."},
    };
    EXPECT_EQ(Boss().ValidationError(), std::nullopt);
    for (const auto& fault : faults) {
        auto definition = Boss();
        fault.Spoil(definition);
        EXPECT_EQ(definition.ValidationError(), fault.Sentence);
    }
    // The session refuses a zero among its times by itself, even if no definition was validated
    // before.
    EXPECT_THROW(ActionCombatSession(1, 0, 1, 1, 1), std::out_of_range);
}

TEST(Definitions, ABattleNamesItsFirstFault) {
    // Each right answer takes 34 of 100, so three stages fit: 68 is too little and 102 enough. Two
    // stages leave the monster alive, 50 a time fells it one stage early, and INT_MAX shows that
    // the sum does not overflow.
    const std::string lastStage = "HP monster harus habis tepat pada tahap terakhir.";
    const Fault<BattleEncounterDefinition> faults[] = {
        {[](auto& d) { d.EnemyName = ""; }, "Nama monster wajib diisi."},
        {[](auto& d) { d.Damage = 0; }, "HP dan damage harus positif."},
        {[](auto& d) { d.ReferenceUrl = "/fatwa"; }, "Judul dan tautan HTTPS rujukan wajib diisi."},
        {[](auto& d) { d.Stages.clear(); }, "Encounter membutuhkan tahap."},
        {[](auto& d) { d.Stages.pop_back(); }, lastStage},
        {[](auto& d) { d.Damage = 50; }, lastStage},
        {[](auto& d) { d.Damage = INT_MAX; }, lastStage},
        {[](auto& d) { d.Stages[2].Offer = " "; }, "Skill dan tawaran wajib diisi."},
        {[](auto& d) { d.Stages[1].Responses.pop_back(); }, "Setiap tahap membutuhkan tiga respons."},
        {[](auto& d) { d.Stages[0].Responses[2].Explanation = ""; }, "Respons dan penjelasan wajib diisi."},
        {[](auto& d) { d.Stages[0].Responses[0].Correct = true; },
         "Setiap tahap membutuhkan tepat satu jawaban benar."},
    };
    EXPECT_EQ(ThreeStages().ValidationError(true), "Sprite Dovi dan monster wajib diisi.");
    for (const auto& fault : faults) {
        // A fresh copy for each fault, so that they do not add up.
        auto definition = ThreeStages();
        fault.Spoil(definition);
        EXPECT_THAT([&] { BattleSession{definition}; }, testing::ThrowsMessage<std::invalid_argument>(fault.Sentence));
    }
}

TEST(Answers, AWrongOneIsStruckOutForItsStageAndTheThirdLoses) {
    BattleSession session(ThreeStages());
    // One full turn: the choice is taken, a second choice is refused while the explanation stands,
    // and the session moves on.
    const auto answer = [&](int index) { return session.Choose(index) && !session.Choose(1) && session.Continue(); };
    EXPECT_TRUE(answer(0));
    // Number 0 is struck out, 3 and -1 do not exist, and there is no explanation to continue from.
    EXPECT_FALSE(answer(0) || answer(3) || answer(-1) || session.Continue());
    EXPECT_TRUE(answer(2) && answer(1));
    EXPECT_EQ(Vec2i(session.PlayerHP(), session.EnemyHP()), Vec2i(32, 66));
    // A new stage, so number 0 may be chosen again; it is the third wrong answer and loses.
    EXPECT_TRUE(answer(0));
    EXPECT_EQ(session.Phase(), BattlePhase::Lost);

    session.Reset();
    EXPECT_TRUE(answer(0) && answer(1) && answer(1) && answer(1));
    EXPECT_EQ(session.Phase(), BattlePhase::Won);
}

} // namespace
} // namespace Dovi::Battle
