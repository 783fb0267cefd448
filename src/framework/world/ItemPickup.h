#pragma once

#include "framework/dialogue/DialogueData.h"
#include "framework/player/IInteractable.h"

namespace Dovi::World {

struct PickupSettings {
    std::string ItemName = "Item";

    /// For an item that the catalogue has no icon of.
    Sprite ItemIcon;
    int Quantity = 1;
    Dialogue::DialogueRef PickupDialogue;
    Dialogue::CharacterData* SpeakerData = nullptr;
};

/// Gives its item once, when there is room for it.
class ItemPickup : public Component, public Characters::IInteractable {
public:
    explicit ItemPickup(PickupSettings settings = {}) : _settings(std::move(settings)) {}

    /// Raised with the item's name by any pickup of any scene.
    static Event<const std::string&>& Collected();

    const std::string& ItemName() const { return _settings.ItemName; }
    void Interact() override;
    bool Responds() const override;

    /// For a pickup that the saved game has as taken: gives nothing and tells no one.
    void MarkCollected() { _collected = true; }

private:
    PickupSettings _settings;
    bool _collected = false;
};

} // namespace Dovi::World
