#pragma once

#include "adventure/screens/Screens.h"
#include "encounters/ICampaignEncounter.h"

namespace Dovi::Adventure {

/// Hands the screen to the chapter's fight and takes it back.
class EncounterHandOff {
public:
    /// Puts a fight on the object and begins it.
    using Starter = std::function<Battle::ICampaignEncounter&(GameObject& host)>;

    EncounterHandOff(ChapterSession& session, Screens& screens, Starter start)
        : _session(session), _screens(screens), _start(std::move(start)) {}

    /// No fight begins without a stored checkpoint to fall back on. `won` runs once the world is back.
    void BeginEncounter(Action won);
    void SetPaused(bool paused);

    /// Ends a running fight with nothing recorded, as the scene closes.
    void Abandon();

    Battle::ICampaignEncounter* ActiveEncounter() const { return _host ? _encounter : nullptr; }

private:
    void EncounterFinished(Battle::EncounterResult result, const Action& won);

    ChapterSession& _session;
    Screens& _screens;
    Starter _start;
    Handle<GameObject> _host;
    Battle::ICampaignEncounter* _encounter = nullptr;
    Subscription _finishing;
};

} // namespace Dovi::Adventure
