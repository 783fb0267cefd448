/*
 * Moves an item into the inventory once, then announces its name and starts the pickup's dialogue.
 * Responds and Interact both look at the collected flag, which changes only after the inventory
 * has accepted the item.
 */
#include "framework/world/ItemPickup.h"

#include "framework/dialogue/DialogueManager.h"
#include "framework/systems/InventorySystem.h"
#include "framework/systems/ItemCatalog.h"

namespace Dovi::World {

Event<const std::string&>& ItemPickup::Collected() {
    struct Announcements {
        Event<const std::string&> Collected;
    };
    return Shared<Announcements>().Collected;
}

bool ItemPickup::Responds() const {
    const auto* inventory = Systems::InventorySystem::Instance();
    return !_collected && inventory && inventory->HasRoomFor(ItemName());
}

void ItemPickup::Interact() {
    if (_collected)
        return;
    auto* inventory = Systems::InventorySystem::Instance();
    if (!inventory) {
        Log::Warning("[Dovi] InventorySystem.Instance tidak ditemukan di scene.");
        return;
    }
    // The catalogue's icon goes before the pickup's own, which is the fallback.
    const Sprite catalogued = Systems::ItemCatalog::Icon(ItemName());
    // A refused item leaves the pickup uncollected, so the player can try again.
    if (!inventory->AddItem(ItemName(), catalogued ? catalogued : _settings.ItemIcon, _settings.Quantity))
        return;
    _collected = true;
    Collected().Raise(ItemName());
    Dialogue::DialogueManager::TryStart(_settings.PickupDialogue, _settings.SpeakerData);
}

} // namespace Dovi::World
