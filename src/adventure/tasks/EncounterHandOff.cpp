/*
 * Runs one fight at a time on an object made for it. Beginning saves first, starts the fight,
 * marks the session as in combat and waits for the result, which removes the object and closes the
 * modal screen before a win is passed on.
 */
#include "adventure/tasks/EncounterHandOff.h"

namespace Dovi::Adventure {

void EncounterHandOff::BeginEncounter(Action won) {
    if (_host || !_session.Save(true))
        return;
    _host = GameObject::Create("Encounter");
    try {
        _encounter = &_start(*_host);
    } catch (const std::exception&) {
        // A fight that cannot begin leaves the player free in the world.
        _host->Destroy();
        throw;
    }
    _session.Enter(CampaignActivity::Combat);
    _finishing = _encounter->Finished.Subscribe(
        [this, won = std::move(won)](Battle::EncounterResult result) { EncounterFinished(result, won); });
}

void EncounterHandOff::SetPaused(bool paused) {
    if (_host)
        _encounter->SetPaused(paused);
}

void EncounterHandOff::Abandon() {
    // Unsubscribing comes before the cancel, so a result raised by `Cancel` cannot reach
    // `EncounterFinished`.
    _finishing.Reset();
    if (_host)
        _encounter->Cancel();
}

void EncounterHandOff::EncounterFinished(Battle::EncounterResult result, const Action& won) {
    _finishing.Reset();
    _host->Destroy();
    _screens.CloseModal();
    if (result == Battle::EncounterResult::Won)
        won();
}

} // namespace Dovi::Adventure
