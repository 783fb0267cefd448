/*
 * Shows one inventory slot and passes clicks and drops to its owner, which deals with the
 * inventory. During a drag the slot object itself follows the pointer; on release it returns to
 * its place, and only then is the swap requested.
 */
#include "interface/joystick/InventorySlotUI.h"

#include "interface/joystick/InventoryUI.h"
#include "interface/kit/Wiring.h"

namespace Dovi::UI {

void InventorySlotUI::Awake() {
    Draggable = true;
    OnPointerClick.Add([this](PointerEvent&) {
        if (_owner)
            _owner->HandleSlotClicked(_slotIndex);
    });
    OnBeginDrag.Add([this](PointerEvent&) { BeginDrag(); });
    OnDrag.Add([this](PointerEvent& pointer) { Transform().SetScreenPosition(pointer.Position); });
    OnEndDrag.Add([this](PointerEvent& pointer) { EndDrag(pointer); });
}

void InventorySlotUI::Setup(int slotIndex, InventoryUI& owner) {
    _slotIndex = slotIndex;
    _owner = owner;
}

void InventorySlotUI::SetSelected(bool selected) {
    _selected = selected;
    ApplyTint();
}

void InventorySlotUI::Refresh(const Systems::InventorySlot* slot) {
    // A null slot is drawn like an empty one: no icon and no number.
    const bool filled = slot && !slot->IsEmpty();
    if (_iconImage) {
        _iconImage->Picture = filled ? slot->Icon : Sprite();
        _iconImage->SetEnabled(filled);
    }
    // A single item shows no number; only 2 and above are written out.
    SetText(_quantityLabel, filled && slot->Quantity > 1 ? std::to_string(slot->Quantity) : "");
    // The selection is remembered apart from the contents, so a refresh can apply its tint again.
    ApplyTint();
}

void InventorySlotUI::ApplyTint() {
    const Color tint = _selected ? SelectedTint : Colors::White;
    if (_iconImage)
        _iconImage->Tint = tint;
    if (_quantityLabel)
        _quantityLabel->Tint = tint;
}

void InventorySlotUI::BeginDrag() {
    _dragStartPosition = Transform().Position;
    // It travels under the pointer, where it would hide the slot that it is dropped on.
    Owner().GetOrAddComponent<CanvasGroup>().BlocksRaycasts = false;
}

void InventorySlotUI::EndDrag(const PointerEvent& pointer) {
    // The object goes back even after a successful drop, since a swap exchanges contents and not
    // the positions of the views.
    Transform().Position = _dragStartPosition;
    Owner().GetOrAddComponent<CanvasGroup>().BlocksRaycasts = true;
    // The pointer may be over a part inside the other slot, such as its icon, so the search goes
    // up through the parents.
    const auto* other = pointer.Over ? pointer.Over->GetComponentInParents<InventorySlotUI>() : nullptr;
    if (_owner && other && other != this)
        _owner->HandleSlotDropped(_slotIndex, other->_slotIndex);
}

} // namespace Dovi::UI
