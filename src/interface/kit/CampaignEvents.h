#pragma once

#include "base/Event.h"

#include <string>

/// Where a finished dialogue announces its completion id to the scene's scripts.
namespace Dovi::UI::CampaignEvents {

/// An event whose subscribers cannot silence one another: a failure is logged, and the rest still hear.
class CompletedEvent {
public:
    Subscription Subscribe(std::function<void(const std::string& eventId)> subscriber);

private:
    friend void NotifyCompleted(const std::string& eventId);
    friend void ResetForTests();

    Event<const std::string&> _event;
};

CompletedEvent& Completed();
/// An empty id is not announced.
void NotifyCompleted(const std::string& eventId);
void ResetForTests();

} // namespace Dovi::UI::CampaignEvents
