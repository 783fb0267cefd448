/*
 * Holds two scores between zero and their maxima and reports the filled share of each after every
 * change. With a shared balance the financial score leads: changes to either run through
 * SetFinancialLogic, which derives the other bar from it. Separate bars are clamped and announced
 * on their own.
 */
#include "framework/systems/ScoreSystem.h"

namespace Dovi::Systems {

namespace {

float WithinBar(float value, float max) {
    return std::max(0.f, std::min(value, max));
}

} // namespace

void ScoreSystem::Awake() {
    if (ClaimFirst())
        NormalizeSharedBalance();
}

void ScoreSystem::AdjustFinancialLogic(float delta) {
    SetFinancialLogic(_score.FinancialLogic + delta);
}

void ScoreSystem::AdjustShariaCompliance(float delta) {
    // The delta counts in points of the financial bar here, with its sign turned.
    if (_score.UseSharedBalance) {
        AdjustFinancialLogic(-delta);
        return;
    }
    _score.ShariaCompliance = WithinBar(_score.ShariaCompliance + delta, _score.MaxShariaCompliance);
    Announce();
}

void ScoreSystem::MoveTowardsBalance(float amount) {
    if (_score.UseSharedBalance)
        SetFinancialLogic(MoveTowards(_score.FinancialLogic, _score.MaxFinancialLogic / 2, std::abs(amount)));
}

void ScoreSystem::SetFinancialLogic(float value) {
    _score.FinancialLogic = WithinBar(value, _score.MaxFinancialLogic);
    if (_score.UseSharedBalance) {
        // With maxima of 100, a value of 70 gives a share of 0.7 and leaves 30 for the other bar.
        // A maximum of 0 has no share, so the other bar is set half full.
        const float logicShare = _score.MaxFinancialLogic > 0 ? FinancialLogicPercent01() : 0.5f;
        _score.ShariaCompliance = (1 - logicShare) * _score.MaxShariaCompliance;
    }
    Announce();
}

void ScoreSystem::NormalizeSharedBalance() {
    if (_score.UseSharedBalance)
        SetFinancialLogic(_score.FinancialLogic);
}

void ScoreSystem::Announce() {
    OnFinancialLogicChanged.Raise(FinancialLogicPercent01());
    OnShariaComplianceChanged.Raise(ShariaCompliancePercent01());
}

} // namespace Dovi::Systems
