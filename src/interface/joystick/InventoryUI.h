#pragma once

#include "engine/Engine.h"
#include "interface/joystick/InventorySlotUI.h"

#include <vector>

namespace Dovi::UI {

/// A scene's own inventory panel: its slot views mirror the inventory, in order.
class InventoryUI : public Component {
public:
    explicit InventoryUI(std::vector<Handle<InventorySlotUI>> slotViews) : _slotViews(std::move(slotViews)) {}

    void HandleSlotClicked(int slotIndex);
    void HandleSlotDropped(int from, int to);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void RefreshAll();
    void ShowSelection(int selectedIndex);

    std::vector<Handle<InventorySlotUI>> _slotViews;
    Subscription _changed, _selectionChanged;
};

} // namespace Dovi::UI
