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
    explicit Belongings(ChapterSession& session);

    /// The oldest item that the player has not yet been shown.
    std::optional<ReceivedItem> TakeReceived();

private:
    void RestoreInventory(Systems::InventorySystem& inventory);
    void RecordPickup(const std::string& name);
    void QueueReceivedItem(ReceivedItem item) { _receivedItems.push_back(std::move(item)); }

    ChapterSession& _session;
    std::deque<ReceivedItem> _receivedItems;
    Subscription _pickups, _additions, _changes;
};

} // namespace Dovi::Adventure
