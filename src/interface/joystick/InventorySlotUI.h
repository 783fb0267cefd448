#pragma once

#include "engine/Engine.h"
#include "framework/systems/InventorySystem.h"

namespace Dovi::UI {

class InventoryUI;

/// One slot of an InventoryUI: click to select it, drag it onto another to swap them.
class InventorySlotUI : public PointerTarget {
public:
    static constexpr Color SelectedTint{1, 0.87f, 0.55f};

    InventorySlotUI(Handle<Image> iconImage, Handle<Text> quantityLabel)
        : _iconImage(iconImage), _quantityLabel(quantityLabel) {}

    void Setup(int slotIndex, InventoryUI& owner);
    void SetSelected(bool selected);
    void Refresh(const Systems::InventorySlot* slot);

private:
    void Awake() override;
    void BeginDrag();
    void EndDrag(const PointerEvent& pointer);
    void ApplyTint();

    Handle<Image> _iconImage;
    Handle<Text> _quantityLabel;
    int _slotIndex = 0;
    Handle<InventoryUI> _owner;
    Vec2 _dragStartPosition{0};
    bool _selected = false;
};

} // namespace Dovi::UI
