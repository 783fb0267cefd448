/*
 * Mirrors the inventory system in a row of slot views. Clicks and drops from the views only ask
 * the system for a change; the views themselves are redrawn when its events arrive, between
 * OnEnable and OnDisable.
 */
#include "interface/joystick/InventoryUI.h"

namespace Dovi::UI {

using Systems::InventorySystem;

void InventoryUI::Awake() {
    // A missing view still uses up its index, so the views after it keep matching their slots.
    for (std::size_t i = 0; i < _slotViews.size(); ++i)
        if (_slotViews[i])
            _slotViews[i]->Setup(int(i), *this);
}

void InventoryUI::OnEnable() {
    InventorySystem* inventory = InventorySystem::Instance();
    if (!inventory)
        return;
    _changed = inventory->OnInventoryChanged.Subscribe([this] { RefreshAll(); });
    _selectionChanged = inventory->OnSelectionChanged.Subscribe([this](int index) { ShowSelection(index); });
    RefreshAll();
}

void InventoryUI::OnDisable() {
    _changed.Reset();
    _selectionChanged.Reset();
}

void InventoryUI::HandleSlotClicked(int slotIndex) {
    if (InventorySystem* inventory = InventorySystem::Instance())
        inventory->Select(slotIndex);
}

void InventoryUI::HandleSlotDropped(int from, int to) {
    if (InventorySystem* inventory = InventorySystem::Instance())
        inventory->SwapSlots(from, to);
}

void InventoryUI::RefreshAll() {
    const InventorySystem* inventory = InventorySystem::Instance();
    if (!inventory)
        return;
    // The shorter list sets the limit: with 8 views and 6 slots, the last two views are left as
    // they are.
    for (std::size_t i = 0; i < std::min(_slotViews.size(), inventory->Slots().size()); ++i)
        if (_slotViews[i])
            _slotViews[i]->Refresh(&inventory->Slots()[i]);
    ShowSelection(inventory->SelectedIndex());
}

void InventoryUI::ShowSelection(int selectedIndex) {
    // Every view is told, so the one selected before is cleared; an index that fits no view clears
    // them all.
    for (std::size_t i = 0; i < _slotViews.size(); ++i)
        if (_slotViews[i])
            _slotViews[i]->SetSelected(int(i) == selectedIndex);
}

} // namespace Dovi::UI
