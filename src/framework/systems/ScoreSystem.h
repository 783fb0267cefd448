#pragma once

#include "framework/core/Singleton.h"

namespace Dovi::Systems {

struct ScoreSettings {
    float MaxFinancialLogic = 100, FinancialLogic = 50;
    float MaxShariaCompliance = 100, ShariaCompliance = 50;

    /// The two bars are the ends of one balance: what one gains, the other loses.
    bool UseSharedBalance = true;
};

/// The bars of financial logic and Sharia compliance. Half and half is the healthy state.
class ScoreSystem : public Core::Singleton<ScoreSystem> {
public:
    explicit ScoreSystem(ScoreSettings settings = {}) : _score(settings) {}

    float CurrentFinancialLogic() const { return _score.FinancialLogic; }
    float CurrentShariaCompliance() const { return _score.ShariaCompliance; }
    float FinancialLogicPercent01() const { return InverseLerp(0, _score.MaxFinancialLogic, _score.FinancialLogic); }
    float ShariaCompliancePercent01() const {
        return InverseLerp(0, _score.MaxShariaCompliance, _score.ShariaCompliance);
    }

    void AdjustFinancialLogic(float delta);
    void AdjustShariaCompliance(float delta);

    /// Only a shared balance has a middle to move to.
    void MoveTowardsBalance(float amount);

    /// Always raised together, in this order, with the share of each bar that is full.
    Event<float> OnFinancialLogicChanged, OnShariaComplianceChanged;

private:
    void Awake() override;
    void Start() override { Announce(); }
    void SetFinancialLogic(float value);
    void NormalizeSharedBalance();
    void Announce();

    ScoreSettings _score;
};

} // namespace Dovi::Systems
