/*
 * Carries completion ids over one shared event. Subscribe wraps each callback in a catch before it
 * joins the event, and NotifyCompleted raises that event.
 */
#include "interface/kit/CampaignEvents.h"

#include "base/Log.h"
#include "engine/core/Shared.h"

namespace Dovi::UI::CampaignEvents {

Subscription CompletedEvent::Subscribe(std::function<void(const std::string&)> subscriber) {
    return _event.Subscribe([subscriber = std::move(subscriber)](const std::string& eventId) {
        // Only failures derived from std::exception are held back here; anything else thrown
        // passes through.
        try {
            subscriber(eventId);
        } catch (const std::exception& error) {
            Log::Warning("[Dovi] Campaign event subscriber error untuk '" + eventId + "': " + error.what());
        }
    });
}

CompletedEvent& Completed() {
    return Engine::Shared<CompletedEvent>();
}

void NotifyCompleted(const std::string& eventId) {
    if (!eventId.empty())
        Completed()._event.Raise(eventId);
}

void ResetForTests() {
    Completed()._event.Clear();
}

} // namespace Dovi::UI::CampaignEvents
