#pragma once

#include "base/Event.h"

namespace Dovi::Battle {

enum class EncounterResult { Won, Cancelled };

/// A fight, as the chapter that starts it sees it.
class ICampaignEncounter {
public:
    /// Raised once at most.
    Event<EncounterResult> Finished;

    virtual void SetPaused(bool paused) = 0;
    virtual void Cancel() = 0;

protected:
    ~ICampaignEncounter() = default;
};

} // namespace Dovi::Battle
