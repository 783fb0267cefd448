#include "adventure/bag/Belongings.h"

#include "framework/systems/ItemCatalog.h"
#include "framework/world/ItemPickup.h"
#include "framework/world/LuckyCoinPickup.h"
#include "model/content/Lists.h"

namespace Dovi::Adventure {

void Belongings::RestoreInventory() {
    auto* inventory = Systems::InventorySystem::Instance();
    if (!inventory)
        return;
    if (!_session.State.Items.empty())
        inventory->InitializeSlots();
    for (const ItemStack& stack : _session.State.Items)
        inventory->AddItem(stack.Name, Systems::ItemCatalog::Icon(stack.Name), stack.Quantity);
    _additions = inventory->OnItemAdded.Subscribe([this](const std::string& name, Sprite icon, int) {
        QueueReceivedItem({name, icon});
    });
    _changes = inventory->OnInventoryChanged.Subscribe([this] { _session.RefreshHud(); });
}

void Belongings::WatchPickups() {
    for (World::ItemPickup* pickup : Scenes::FindAll<World::ItemPickup>(Inactive::Include))
        if (Lists::Contains(_session.State.PickedUp, pickup->ItemName()))
            pickup->MarkCollected();
    _pickups = World::ItemPickup::Collected().Subscribe([this](const std::string& name) { RecordPickup(name); });

    // A coin is kept as taken too, or every return to the game would pay it again.
    for (World::LuckyCoinPickup* coin : Scenes::FindAll<World::LuckyCoinPickup>(Inactive::Include))
        if (Lists::Contains(_session.State.PickedUp, coin->Name()))
            coin->MarkCollected();
    _coins = World::LuckyCoinPickup::Collected().Subscribe([this](const std::string& name) { RecordPickup(name); });
}

void Belongings::RecordPickup(const std::string& name) {
    Lists::AddOnce(_session.State.PickedUp, name);
}

std::optional<ReceivedItem> Belongings::TakeReceived() {
    if (_receivedItems.empty())
        return std::nullopt;
    const ReceivedItem item = _receivedItems.front();
    _receivedItems.pop_front();
    return item;
}

} // namespace Dovi::Adventure
