#pragma once

#include "engine/Engine.h"

namespace Dovi::UI {

/// Lets the item on a tile be dragged, as a ghost of its icon, and dropped on another tile to swap their slots. On a
/// tile that is a button, add it after the button.
class InventorySlotDrag : public Widget {
public:
    static constexpr float GhostSize = 56;

    void Setup(int index, Image* icon);

private:
    void Awake() override;
    void OnDisable() override { EndDrag(); }
    void BeginDrag(PointerEvent& pointer);
    void Drag(const PointerEvent& pointer);
    void EndDrag();
    void Drop(const PointerEvent& pointer);

    int _index = -1;
    Handle<Image> _icon;
    Handle<RectTransform> _ghost;
};

} // namespace Dovi::UI
