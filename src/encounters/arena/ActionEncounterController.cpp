/*
 * Runs the real-time fight from its start to its result. Begin checks the definition and creates
 * the fight, then builds the view and controls that refer to it. Each Update turns keys and stick
 * into a direction, attacks and dodges; FixedUpdate passes the stored direction to Step, which
 * advances the rules and hands the blows to the view and the sounds. Step also settles the end,
 * either completing the encounter as won or putting up a card from which Retry resets the arena
 * and builds the screen again.
 */
#include "encounters/arena/ActionEncounterController.h"

#include "interface/kit/CampaignUI.h"
#include "interface/kit/PixelSkin.h"

namespace Dovi::Campaign {
namespace {

namespace Kit = UI::CampaignUI;
namespace Skin = UI::PixelSkin;

constexpr float Volume = 0.65f;

/// Presses of the attack key that follow each other faster than this are one flurry.
constexpr float FlurryGap = 0.5f;

} // namespace

void ActionEncounterController::Begin() {
    if (!Definition)
        throw std::logic_error("Action encounter definition is missing.");
    if (const auto error = Definition->ValidationError())
        throw std::logic_error(*error);
    _fight.emplace(*Definition);
    MakeLive();
    BuildView();
}

void ActionEncounterController::BuildView() {
    _direction = Vec2(0);
    _screen = NewCanvas("ActionEncounter", "Arena shade", Kit::Ink.WithAlpha(1));
    GameObject& screen = _screen->Owner();
    _view = screen.AddComponent<ArenaView>(*_fight, ArenaView::Art{PlayerSprite, PlayerAnimations, Backdrop});
    _controls = screen.AddComponent<ArenaControls>(
        Session(), _view->Floor(), ArenaControls::Actions{[this] { Attack(); }, [this] { Dodge(); }, RequestPause});
    // The attack key also presses whatever has the focus, so nothing may hold it while the fight
    // runs.
    Focus::Set(nullptr);
}

void ActionEncounterController::Update() {
    if (!IsLive() || !_fight)
        return;
    // After a loss the key is still taken while the retry button waits for its focus, so each
    // press puts the focus off again: presses at 10.0 s and 10.3 s hold it back until 10.8 s.
    const bool attackKey = (IsFighting() || _unfocusedRetry) && Input::TakePress(Key::Space);
    if (attackKey)
        _keysRestAt = Time::UnscaledNow() + FlurryGap;
    if (!IsFighting())
        return FocusRetryOnceKeysRest();

    ReadDirection();
    if (Input::TakeAnyPress({Key::LeftShift, Key::RightShift}))
        Dodge();
    if (attackKey)
        Attack();
}

void ActionEncounterController::ReadDirection() {
    const Vec2 keys = Input::DirectionKeys(), stick = _controls->Direction();
    // The longer input wins whole and a tie goes to the keys; the two are never added. The clamp
    // keeps diagonals from being faster: (1, 1) becomes about (0.71, 0.71).
    _direction = ClampLength(SqrLength(keys) >= SqrLength(stick) ? keys : stick, 1);
}

void ActionEncounterController::Attack() {
    if (IsFighting() && _fight->TryAttack())
        Play(Definition->SwingSound);
}

void ActionEncounterController::Dodge() {
    if (!IsFighting())
        return;
    // A button is heard before this frame's update, and the other thumb may have just moved.
    ReadDirection();
    if (_fight->TryDodge(_direction))
        Play(Definition->DodgeSound);
}

void ActionEncounterController::Step(float dt, Vec2 direction) {
    // FixedUpdate goes on calling after the end, so this check is what makes the outcome below
    // happen once per fight.
    if (!IsFighting())
        return;
    const Battle::ArenaFight::Blows blows = _fight->Step(dt, direction);
    if (blows.OnBoss || blows.OnPlayer)
        Play(Definition->HitSound);
    _view->ShowBlows(blows);
    _view->RefreshView();

    // The boss is looked at first, so a finished session that gets past this test is a loss.
    if (Session().BossHP() == 0) {
        Play(Definition->VictorySound);
        Complete(Battle::EncounterResult::Won);
    } else if (Session().Finished()) {
        ShowLoss();
    }
}

void ActionEncounterController::ShowLoss() {
    constexpr Anchors Card{0.24f, 0.3f, 0.76f, 0.72f};
    Kit::Panel(*_screen, "Dim", {-1, -1, 2, 2}, Kit::Ink.WithAlpha(0.6f));
    Kit::Picture(*_screen, "Retry frame", Card, Skin::Button()).Transform().Inset(-3 * Skin::PixelScale);
    RectTransform& panel = Kit::Panel(*_screen, "Retry", Card, Kit::Ink.WithAlpha(1), true);
    Kit::Text(panel, "Tarik napas. Bukti dan uang tetap aman.", {0.04f, 0.59f, 0.96f, 0.95f}, 25).Style.Alignment =
        Align::Center;
    _unfocusedRetry = Kit::Button(panel, "Coba lagi • tanpa biaya", {0.05f, 0.31f, 0.95f, 0.55f}, [this] { Retry(); });
    Skin::StyleButton(Kit::Button(panel, "Kembali ke checkpoint", {0.05f, 0.04f, 0.95f, 0.27f}, [this] { Cancel(); }),
                      true);
    FocusRetryOnceKeysRest();
}

// The attack key also presses the focused button: someone who loses in mid-flurry would restart without a word.
void ActionEncounterController::FocusRetryOnceKeysRest() {
    // Emptying the handle gives the focus only once, and also stops Update from taking the attack
    // key, which leaves it to the button.
    if (_unfocusedRetry && Time::UnscaledNow() >= _keysRestAt)
        Kit::Focus(*std::exchange(_unfocusedRetry, nullptr));
}

void ActionEncounterController::Retry() {
    if (!IsLive() || !_fight || Session().PlayerHP() > 0)
        return;
    _fight->ResetArena();
    BuildView();
}

void ActionEncounterController::SetPaused(bool paused) {
    // Cleared on pausing and on resuming, so that a fixed step before the next Update does not
    // walk on in an old direction.
    _direction = Vec2(0);
    EncounterScreen::SetPaused(paused);
}

void ActionEncounterController::Play(const std::string& clip) {
    if (!clip.empty())
        Audio().PlayOneShot(clip, Volume);
}

} // namespace Dovi::Campaign
