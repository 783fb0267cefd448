/*
 * Lowers and raises one energy value through SetEnergy, which clamps it and tells the listeners.
 */
#include "framework/systems/EnergySystem.h"

namespace Dovi::Systems {

void EnergySystem::ConsumeEnergy(float amount) {
    if (amount < 0)
        Log::Warning("ConsumeEnergy menerima nilai negatif, gunakan RestoreEnergy untuk menambah energy.");
    else
        SetEnergy(_currentEnergy - amount);
}

void EnergySystem::RestoreEnergy(float amount) {
    if (amount < 0)
        Log::Warning("RestoreEnergy menerima nilai negatif, gunakan ConsumeEnergy untuk mengurangi energy.");
    else
        SetEnergy(_currentEnergy + amount);
}

void EnergySystem::SetEnergy(float value) {
    // Taken from the old energy, so it must precede the write: 5 less 8 gives -3 and depletes,
    // while draining an empty bar again does not.
    const bool depletes = _currentEnergy > 0 && value <= 0;
    _currentEnergy = std::max(0.f, std::min(value, _maxEnergy));
    OnEnergyChanged.Raise(EnergyPercent01());
    if (depletes)
        OnEnergyDepleted.Raise();
}

} // namespace Dovi::Systems
