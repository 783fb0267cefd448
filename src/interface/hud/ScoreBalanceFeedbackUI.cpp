/*
 * Waits for the dialogue manager, subscribes to its choices, and shows a panel with the outcome
 * and both current percentages when a choice moves the balance. Each message starts a routine that
 * hides the panel again.
 */
#include "interface/hud/ScoreBalanceFeedbackUI.h"

#include "base/Utf8.h"
#include "framework/dialogue/DialogueManager.h"
#include "framework/systems/ScoreSystem.h"
#include "interface/kit/Wiring.h"

#include <fmt/format.h>

namespace Dovi::UI {
namespace {

bool MovesBalance(const Dialogue::DialogueChoice& choice) {
    constexpr float Tolerance = 1e-6f;
    // Sizes are compared without their signs, so a loss counts like a gain and opposite changes do
    // not cancel out.
    return std::max({std::abs(choice.FinancialLogicChange), std::abs(choice.ShariaComplianceChange),
                     std::abs(choice.BalanceCorrection)}) > Tolerance;
}

} // namespace

void ScoreBalanceFeedbackUI::OnEnable() {
    // Tries to subscribe at once, so that a choice made before the first Update is not missed.
    Update();
    SetShown(_panelRoot, false);
}

void ScoreBalanceFeedbackUI::Update() {
    if (auto* dialogue = _subscribed ? nullptr : Dialogue::DialogueManager::Instance())
        _subscribed = dialogue->OnChoiceSelected.Subscribe([this](const auto& choice) { Show(choice); });
}

void ScoreBalanceFeedbackUI::Show(const Dialogue::DialogueChoice& choice) {
    const auto* score = Systems::ScoreSystem::Instance();
    if (!score || !MovesBalance(choice))
        return;
    SetText(_messageText,
            fmt::format("{}\n<color=#78B7F0>Finansial {:.0f}%</color>  |  <color=#E1B448>Syariah {:.0f}%</color>\n"
                        "<color=#FFFFFFB8>Target sehat: 50% / 50%</color>",
                        Utf8::Trim(choice.OutcomeText).empty() ? "Pilihanmu menggeser neraca keputusan."
                                                               : choice.OutcomeText,
                        score->FinancialLogicPercent01() * 100, score->ShariaCompliancePercent01() * 100));
    SetShown(_panelRoot, true);
    // The earlier countdown has to stop first. With 3.2 seconds, a second message shown 2 seconds
    // after the first would otherwise vanish after 1.2.
    _hiding.Stop();
    _hiding = StartRoutine(HideLater());
}

Routine ScoreBalanceFeedbackUI::HideLater() {
    // Unscaled time keeps the countdown running while game time is slowed or stopped.
    co_await Seconds(_visibleSeconds, Clock::Unscaled);
    SetShown(_panelRoot, false);
}

} // namespace Dovi::UI
