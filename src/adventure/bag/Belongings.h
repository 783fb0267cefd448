#pragma once

#include "adventure/session/ChapterSession.h"
#include "framework/systems/InventorySystem.h"

#include <deque>

namespace Dovi::Adventure {

struct ReceivedItem {
    std::string Name;
    Sprite Icon;
};

/// Puts the saved items back in the bag, keeps track of the world's pickups, and notes what has newly arrived.
class Belongings {
public:
    explicit Belongings(ChapterSession& session) : _session(session) {}

    /// Once, at chapter start: the saved items into the bag, and from then on what arrives there is noted.
    void RestoreInventory();

    /// Marks the pickups and coins already taken, and from then on records each one taken.
    void WatchPickups();
    void UnwatchPickups() {
        _pickups.Reset();
        _coins.Reset();
    }

    /// The oldest item that the player has not yet been shown.
    std::optional<ReceivedItem> TakeReceived();

private:
    void RecordPickup(const std::string& name);
    void QueueReceivedItem(ReceivedItem item) { _receivedItems.push_back(std::move(item)); }

    ChapterSession& _session;
    std::deque<ReceivedItem> _receivedItems;
    Subscription _pickups, _coins, _additions, _changes;
};

} // namespace Dovi::Adventure
