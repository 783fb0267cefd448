/*
 * Collects what the interface shows and decides what a pointer hits. Run orders the registered
 * canvases and walks down each object tree, parents before children, so the entries come out in
 * painting order. DrawCanvases reads them forwards and Raycast backwards, so what is painted last
 * is hit first. The entries live in one shared walk that each Run clears and refills.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/Registry.h"

namespace Dovi::Engine {

RectTransform& Canvas::Create(std::string name, int sortingOrder) {
    GameObject& root = GameObject::Create(std::move(name));
    RectTransform& rect = root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>(sortingOrder);
    return rect;
}

void Canvas::OnEnable() {
    Registry<Canvas>::Add(*this);
}
void Canvas::OnDisable() {
    Registry<Canvas>::Remove(*this);
}

const std::vector<CanvasWalk::Entry>& CanvasWalk::Run() {
    CanvasWalk& walk = Shared<CanvasWalk>();
    auto& canvases = walk._canvases;
    canvases.clear();
    const auto isBelow = [](const Canvas* a, const Canvas* b) { return a->SortingOrder < b->SortingOrder; };
    // Inserting behind canvases of equal order keeps ties in registry order.
    for (const Canvas* canvas : Registry<Canvas>::All())
        canvases.insert(std::upper_bound(canvases.begin(), canvases.end(), canvas, isBelow), canvas);

    walk._entries.clear();
    for (const Canvas* canvas : canvases)
        walk.Visit(*canvas, canvas->Transform().Resolve(), 1, true);
    return walk._entries;
}

void CanvasWalk::Visit(const RectTransform& rect, const RectTransform::Layout& layout, float alpha, bool catches) {
    // Groups add up on the way down: 0.5 within 0.5 shows at 0.25, and once one lets pointers
    // through, nothing below it can catch them again.
    if (rect._group) {
        alpha *= rect._group->Alpha;
        catches &= rect._group->BlocksRaycasts;
    }
    // Being invisible is not enough to skip a branch, as it may still catch pointers.
    if (alpha <= 0 && !catches)
        return;
    if (rect._graphic)
        _entries.push_back({rect._graphic, layout, alpha, catches && rect._graphic->RaycastTarget});
    // A child without a RectTransform ends its branch, even when objects below it have one.
    for (const GameObject* child : rect.Owner().Children())
        if (const RectTransform* below = child->IsActive() ? child->GetComponent<RectTransform>() : nullptr)
            Visit(*below, below->ResolveWithin(layout), alpha, catches);
}

GameObject* CanvasWalk::Raycast(const std::vector<Entry>& entries, Vec2 point) {
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        const auto& [local, toScreen] = entry->Layout;
        // A scale of 0 cannot be undone, so it is ruled out before the point is taken back to
        // local space.
        if (entry->Catches && toScreen.Scale.x * toScreen.Scale.y != 0 && local.Contains(toScreen.Undo(point)))
            return &entry->Shown->Owner();
    }
    return nullptr;
}

void DrawCanvases(DrawList& list) {
    for (const CanvasWalk::Entry& entry : CanvasWalk::Run())
        if (const Color color = entry.DrawnColor(); color.A > 0)
            entry.Shown->Draw(list, entry.Layout, color);
}

} // namespace Dovi::Engine
