/*
 * Keeps a fixed row of slots and one selected position, and raises an event when either changes.
 * Names are looked up by IndexOf, and positions go through SlotAt, which turns one out of range
 * into null, so callers test a pointer and not bounds.
 */
#include "framework/systems/InventorySystem.h"

namespace Dovi::Systems {

void InventorySystem::Awake() {
    if (ClaimFirst())
        InitializeSlots();
}

void InventorySystem::InitializeSlots() {
    // A negative count gives no slots at all. The selection is left as it was.
    _slots.assign(std::size_t(std::max(_slotCount, 0)), {});
}

int InventorySystem::IndexOf(std::string_view itemName) const {
    for (std::size_t i = 0; i < _slots.size(); ++i)
        if (!_slots[i].IsEmpty() && _slots[i].ItemName == itemName)
            return int(i);
    return NoSlot;
}

bool InventorySystem::HasRoomFor(std::string_view itemName) const {
    return IndexOf(itemName) != NoSlot ||
           std::any_of(_slots.begin(), _slots.end(), std::mem_fn(&InventorySlot::IsEmpty));
}

bool InventorySystem::AddItem(std::string itemName, Sprite icon, int quantity) {
    const auto vacant = std::find_if(_slots.begin(), _slots.end(), std::mem_fn(&InventorySlot::IsEmpty));
    // A missing name gives NoSlot, for which SlotAt returns null. The stack is tried before the
    // vacant slot, which keeps one stack to a name.
    if (InventorySlot* stack = SlotAt(IndexOf(itemName))) {
        stack->Quantity += quantity;
    } else if (vacant != _slots.end()) {
        *vacant = {itemName, icon, quantity};
    } else {
        Log::Warning("Inventory penuh, tidak bisa menambah item baru.");
        return false;
    }
    OnInventoryChanged.Raise();
    // Carries what was added, not the stack's total: 3 more on a stack of 2 reports 3.
    OnItemAdded.Raise(itemName, icon, quantity);
    return true;
}

void InventorySystem::RemoveItemAt(int slotIndex, int quantity) {
    InventorySlot* slot = SlotAt(slotIndex);
    if (!slot || slot->IsEmpty())
        return;
    slot->Quantity -= quantity;
    if (slot->IsEmpty()) {
        // Taking 5 from 2 leaves -3, which counts as empty; clearing also drops the name, the icon
        // and the negative number.
        slot->Clear();
        if (slotIndex == _selectedIndex)
            SetSelection(NoSlot);
    }
    OnInventoryChanged.Raise();
}

bool InventorySystem::Select(int slotIndex) {
    const InventorySlot* slot = SlotAt(slotIndex);
    const bool deselects = slotIndex == _selectedIndex;
    // An empty slot can still be the selected one after SwapSlots, and then it must remain
    // possible to deselect it.
    if (!slot || (slot->IsEmpty() && !deselects))
        return false;
    SetSelection(deselects ? NoSlot : slotIndex);
    return true;
}

void InventorySystem::SwapSlots(int indexA, int indexB) {
    InventorySlot *a = SlotAt(indexA), *b = SlotAt(indexB);
    if (!a || !b)
        return;
    // Equal positions skip the swap but still raise the event.
    if (a != b)
        std::swap(*a, *b);
    OnInventoryChanged.Raise();
}

InventorySlot* InventorySystem::SlotAt(int index) {
    return index >= 0 && index < int(_slots.size()) ? &_slots[std::size_t(index)] : nullptr;
}

void InventorySystem::SetSelection(int index) {
    _selectedIndex = index;
    OnSelectionChanged.Raise(index);
}

} // namespace Dovi::Systems
