/*
 * Turns pointer events on an inventory tile into a swap of two slots. BeginDrag makes a ghost of
 * the icon, Drag moves it, and Drop, which runs on the receiving tile, asks the inventory for the
 * swap. The ghost also marks that a drag is under way: the other steps test it before they act.
 */
#include "interface/joystick/InventorySlotDrag.h"

#include "framework/systems/InventorySystem.h"
#include "interface/kit/CampaignUI.h"

namespace Dovi::UI {
namespace {

constexpr Color Lifted{1, 1, 1, 0.35f};

// Null for a missing inventory, an index out of range, such as the -1 held before Setup, or an
// empty slot. The pointer leads into the inventory's own list, so use it at once and do not keep
// it.
const Systems::InventorySlot* FilledSlot(int index) {
    const auto* inventory = Systems::InventorySystem::Instance();
    if (!inventory || index < 0 || index >= int(inventory->Slots().size()))
        return nullptr;
    const Systems::InventorySlot& slot = inventory->Slots()[std::size_t(index)];
    return slot.IsEmpty() ? nullptr : &slot;
}

} // namespace

void InventorySlotDrag::Setup(int index, Image* icon) {
    _index = index;
    _icon = icon;
}

void InventorySlotDrag::Awake() {
    auto& target = Owner().GetOrAddComponent<PointerTarget>();
    target.Draggable = true;
    Listen(target.OnBeginDrag, [this](PointerEvent& pointer) { BeginDrag(pointer); });
    Listen(target.OnDrag, [this](PointerEvent& pointer) { Drag(pointer); });
    Listen(target.OnEndDrag, [this](PointerEvent&) { EndDrag(); });
    Listen(target.OnDrop, [this](PointerEvent& pointer) { Drop(pointer); });
}

void InventorySlotDrag::BeginDrag(PointerEvent& pointer) {
    const Systems::InventorySlot* slot = FilledSlot(_index);
    const auto* canvas = Owner().GetComponentInParents<Canvas>();
    if (!slot || !canvas || _ghost) {
        pointer.Refused = true;
        return;
    }
    // The ghost hangs on the canvas and not on the tile, so it has to be destroyed explicitly.
    _ghost = CampaignUI::Picture(*canvas, "DragGhost", Whole, slot->Icon).Transform();
    _ghost->Place(Vec2(0.5f), Vec2(0.5f), Vec2(0), Vec2(GhostSize));
    // Puts the ghost under the pointer straight away, without waiting for the first movement.
    Drag(pointer);
    if (_icon)
        _icon->Tint = Lifted;
}

void InventorySlotDrag::Drag(const PointerEvent& pointer) {
    if (_ghost)
        _ghost->SetScreenPosition(pointer.Position);
}

// Also when the tile goes: a drop may rebuild the tiles before the drag has ended, and the ghost is not their child.
void InventorySlotDrag::EndDrag() {
    if (!_ghost)
        return;
    _ghost->Owner().Destroy();
    if (_icon)
        _icon->Tint = Colors::White;
}

void InventorySlotDrag::Drop(const PointerEvent& pointer) {
    const auto* dragged = pointer.Dragged ? pointer.Dragged->GetComponent<InventorySlotDrag>() : nullptr;
    auto* inventory = Systems::InventorySystem::Instance();
    // The other tile's ghost proves that its drag was accepted and has not been cleaned up yet. A
    // drop on the tile it came from changes nothing.
    if (dragged && dragged != this && dragged->_ghost && inventory)
        inventory->SwapSlots(dragged->_index, _index);
}

} // namespace Dovi::UI
