/*
 * Keeps an amount of energy and its maximum, and reports each change as a share of the bar.
 * Consuming and restoring both end in SetEnergy, the one place that writes the value after
 * construction.
 */
#pragma once

#include "framework/core/Singleton.h"

namespace Dovi::Systems {

class EnergySystem : public Core::Singleton<EnergySystem> {
public:
    explicit EnergySystem(float current = 100, float max = 100) : _maxEnergy(max), _currentEnergy(current) {}

    float CurrentEnergy() const { return _currentEnergy; }
    float MaxEnergy() const { return _maxEnergy; }
    // 30 of 100 gives 0.3.
    float EnergyPercent01() const { return InverseLerp(0, _maxEnergy, _currentEnergy); }

    void ConsumeEnergy(float amount);
    void RestoreEnergy(float amount);
    void RestoreFull() { SetEnergy(_maxEnergy); }

    /// Carries the share of the bar that is full.
    Event<float> OnEnergyChanged;
    // Raised after OnEnergyChanged, and only when the energy falls from above zero.
    Event<> OnEnergyDepleted;

private:
    void Awake() override { ClaimFirst(); }
    void Start() override { OnEnergyChanged.Raise(EnergyPercent01()); }
    void SetEnergy(float value);

    float _maxEnergy, _currentEnergy;
};

} // namespace Dovi::Systems
