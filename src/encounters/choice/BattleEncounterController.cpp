/*
 * Plays an encounter of offers and answers, one screen at a time. Begin checks the definition and
 * creates the session; Choose, Continue and Retry then ask that session to move, and Render draws
 * its new state on a new canvas, so no widget has to be kept up to date. While the session is
 * choosing, the canvas lists the responses; otherwise it shows the verdict on the last one, with a
 * button to go on or to try again. A win is not drawn: Continue completes the encounter instead.
 */
#include "encounters/choice/BattleEncounterController.h"

#include "encounters/view/Fighter.h"
#include "encounters/view/HealthBar.h"
#include "interface/kit/CampaignUI.h"
#include "interface/kit/PixelSkin.h"

#include <fmt/format.h>

namespace Dovi::Battle {
namespace {

namespace Kit = UI::CampaignUI;
namespace Skin = UI::PixelSkin;

/// The second half of a double tap must not press whatever the first put under the finger.
constexpr float ClickGuard = 0.15f;
// The rows of answers start at heights 0.43, 0.325 and 0.22, with a gap of 0.015 between them. A
// fourth would start at 0.115 and run into the bottom buttons, which reach up to 0.14.
constexpr float FirstResponseY = 0.43f, ResponseSpacing = 0.105f, ButtonHeight = 0.09f;
constexpr Color Dim{0.1f, 0.06f, 0.04f, 0.62f}, Temptation = Color::Hex(0xe0584a), Right = Color::Hex(0x2f6b41);

RectTransform& AddBoard(RectTransform& screen) {
    constexpr Anchors Board{0.06f, 0.04f, 0.94f, 0.96f};
    // The negative inset makes the frame larger than the board. The opaque panel placed over it
    // next leaves only a rim in sight.
    Kit::Picture(screen, "Frame", Board, Skin::Button()).Transform().Inset(-3 * Skin::PixelScale);
    RectTransform& panel = Kit::Panel(screen, "Encounter", Board, Kit::Ink.WithAlpha(1), true);
    Image& gloom = Kit::Panel(panel, "Gloom", Whole, Color::Hex(0x6d2f56, 0.5f));
    gloom.Picture = Kit::VignetteSprite();
    return panel;
}

void AddSpeech(RectTransform& panel, std::string name, Anchors anchors, std::string_view words, int size) {
    Text& text = Kit::Text(Kit::Picture(panel, std::move(name), anchors, Skin::Tab()), words, Whole, size);
    text.Tint = Skin::TextDark;
    text.Style.Margin = {22, 10, 22, 10};
}

} // namespace

void BattleEncounterController::Begin() {
    if (!Definition)
        throw std::logic_error("Dana Kilat definition is missing.");
    if (const auto error = Definition->ValidationError(true))
        throw std::logic_error(*error);
    // The session and the live state both come before Render, which reads the session; the moves
    // that its buttons call do nothing without either of them.
    _session.emplace(*Definition);
    MakeLive();
    Render();
}

void BattleEncounterController::Choose(int index) {
    // The session judges the index. A refused choice leaves the screen as it is, and so does not
    // start the click guard again.
    if (IsLive() && _session && _session->Choose(index))
        Render();
}

void BattleEncounterController::Continue() {
    if (!IsLive() || !_session || !_session->Continue())
        return;
    if (_session->Phase() == BattlePhase::Won)
        Complete(EncounterResult::Won);
    else
        Render();
}

void BattleEncounterController::Retry() {
    // Only a lost session can be reset; in any other phase the call is ignored, so progress cannot
    // be wiped by it.
    if (!IsLive() || !_session || _session->Phase() != BattlePhase::Lost)
        return;
    _session->Reset();
    Render();
}

void BattleEncounterController::Render() {
    // Taken anew for every canvas, since the click guard counts from the moment its buttons
    // appeared.
    _opened = Time::UnscaledNow();
    RectTransform& panel = AddBoard(NewCanvas("Dana Kilat", "Shade", Dim));
    Kit::Text(panel, "BAB 2 / GODAAN DANA KILAT", {0.04f, 0.91f, 0.85f, 0.99f}, 23).Tint = Skin::GoldLight;
    Kit::Button(panel, "Jeda", {0.86f, 0.91f, 0.97f, 0.99f}, RequestPause);
    RenderStanding(panel);
    RenderOffer(panel);
    if (_session->Phase() == BattlePhase::Choosing)
        RenderResponses(panel);
    else
        RenderFeedback(panel);

    auto& leave = Kit::Button(panel, "Kembali ke checkpoint", {0.05f, 0.05f, 0.49f, 0.14f}, [this] { Cancel(); });
    auto& read = Kit::Button(panel, "Baca rujukan MUI", {0.52f, 0.05f, 0.95f, 0.14f},
                             [this] { OpenPage(Definition->ReferenceUrl); });
    Skin::StyleButton(leave, true);
    Skin::StyleButton(read, true);
}

void BattleEncounterController::RenderStanding(RectTransform& panel) {
    const int player = _session->PlayerHP(), enemy = _session->EnemyHP();
    Kit::Text(
        panel,
        fmt::format("Keteguhan {}/{}  •  Godaan {}/{}", player, Definition->PlayerMaxHP, enemy, Definition->EnemyMaxHP),
        {0.04f, 0.85f, 0.7f, 0.92f}, 23);

    // The bars start from before the answer, so that its damage is seen to drain.
    const bool answered = _session->Phase() == BattlePhase::Feedback;
    // The last response is read only in the feedback phase, because the test on `answered` comes
    // first.
    const bool right = answered && _session->LastResponse()->Correct, wrong = answered && !right;
    // The session has already taken the damage off, so it is added back for the starting value.
    // With a damage of 20 and 60 health left after a wrong answer, the bar is made at 80 and then
    // told to show 60.
    HealthBar::Add(panel, {0.05f, 0.79f, 0.36f, 0.85f}, "Dovi", HealthBar::Resolve,
                   player + (wrong ? Definition->Damage : 0), Definition->PlayerMaxHP)
        .Show(player);
    HealthBar::Add(panel, {0.375f, 0.79f, 0.685f, 0.85f}, Definition->EnemyName, Temptation,
                   enemy + (right ? Definition->Damage : 0), Definition->EnemyMaxHP)
        .Show(enemy);

    Fighter& monster = Fighter::Add(panel, "Dana Kilat", {0.7f, 0.56f, 0.95f, 0.89f}, Definition->EnemySprite);
    // An enemy at zero stops hovering and fades. This can be seen because the last right answer
    // still gets its feedback screen before Continue reports the win.
    monster.Hover = enemy > 0 ? 4 : 0;
    monster.SetOpacity(enemy > 0 ? 1 : 0.35f);
    if (right)
        monster.Strike(Colors::White);
}

void BattleEncounterController::RenderOffer(RectTransform& panel) {
    const BattleStage& stage = _session->Stage();
    AddSpeech(panel, "Offer", {0.05f, 0.55f, 0.685f, 0.77f},
              fmt::format("<color=#B85420>{}</color>\n{}", stage.Skill, stage.Offer), 22);
}

void BattleEncounterController::RenderResponses(RectTransform& panel) {
    const auto& responses = _session->Stage().Responses;
    bool focused = false;
    for (int i = 0; i < int(responses.size()); ++i) {
        // The type is written out as Engine::Button because within this class the plain name means
        // the member function.
        Engine::Button& button = Button(panel, responses[std::size_t(i)].Text,
                                        FirstResponseY - ResponseSpacing * float(i), [this, i] { Choose(i); });
        button.Interactable = _session->CanChoose(i);
        // The exchange runs only for a button that can be pressed, so the focus goes to the first
        // such answer and later ones leave it alone.
        if (button.Interactable && !std::exchange(focused, true))
            Kit::Focus(button);
    }
}

void BattleEncounterController::RenderFeedback(RectTransform& panel) {
    // Needs an answer to have been given, which is why Render comes here only outside the choosing
    // phase.
    const BattleResponse& response = *_session->LastResponse();
    const bool lost = _session->Phase() == BattlePhase::Lost;

    Image& verdict = Kit::Picture(panel, "Verdict", {0.05f, 0.31f, 0.175f, 0.53f}, Skin::Tab());
    RectTransform& backing =
        Kit::Panel(verdict, "Backing", Whole, response.Correct ? Right : Skin::Warning).Transform().Inset(6);
    Fighter& dovi = Fighter::Add(backing, "Dovi", Whole, Definition->DoviSprite);
    // The blow is shown for a wrong answer that leaves the fight open; the losing one gets none.
    if (!response.Correct && !lost)
        dovi.Strike(Temptation);
    AddSpeech(panel, "Explanation", {0.185f, 0.31f, 0.95f, 0.53f}, response.Explanation, 23);

    constexpr float Y = 0.2f;
    Kit::Focus(lost ? Button(panel, "Coba lagi • tanpa biaya", Y, [this] { Retry(); })
                    : Button(panel, "Lanjutkan", Y, [this] { Continue(); }));
}

Button& BattleEncounterController::Button(RectTransform& parent, std::string_view label, float y,
                                          std::function<void()> action) {
    Engine::Button& button = Kit::Button(parent, label, {0.05f, y, 0.95f, y + ButtonHeight}, std::move(action));
    // Checked when a press comes, not when the button is made: a press 0.1 s after the screen
    // opened is dropped, one at 0.2 s counts. The clock is the unscaled one, so the guard does not
    // depend on the game's time scale.
    button.IgnorePressesWhile([this] { return IsPaused() || Time::UnscaledNow() - _opened <= ClickGuard; });
    return button;
}

} // namespace Dovi::Battle
