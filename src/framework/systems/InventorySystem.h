#pragma once

#include "framework/core/Singleton.h"

namespace Dovi::Systems {

struct InventorySlot {
    std::string ItemName;
    Sprite Icon;
    int Quantity = 0;

    bool IsEmpty() const { return ItemName.empty() || Quantity <= 0; }
    void Clear() { *this = {}; }
};

/// What the player carries: a few slots, one stack a name, and at most one slot selected.
class InventorySystem : public Core::Singleton<InventorySystem> {
public:
    static constexpr int NoSlot = -1;

    explicit InventorySystem(int slotCount = 5) : _slotCount(slotCount) {}

    const std::vector<InventorySlot>& Slots() const { return _slots; }
    int SelectedIndex() const { return _selectedIndex; }
    int IndexOf(std::string_view itemName) const;

    /// Empties every slot without telling anyone.
    void InitializeSlots();

    /// False when the item needs a slot and none is free.
    bool AddItem(std::string itemName, Sprite icon, int quantity = 1);

    /// Whether `AddItem` would take it: it joins its stack, or a slot is free.
    bool HasRoomFor(std::string_view itemName) const;
    void RemoveItemAt(int slotIndex, int quantity = 1);

    /// Selecting the selected slot deselects it. An empty slot is refused.
    bool Select(int slotIndex);

    /// The selection stays on its position.
    void SwapSlots(int indexA, int indexB);

    Event<> OnInventoryChanged;
    Event<int> OnSelectionChanged;
    Event<const std::string& /*itemName*/, Sprite /*icon*/, int /*quantity*/> OnItemAdded;

private:
    void Awake() override;
    InventorySlot* SlotAt(int index);
    void SetSelection(int index);

    int _slotCount;
    std::vector<InventorySlot> _slots;
    int _selectedIndex = NoSlot;
};

} // namespace Dovi::Systems
