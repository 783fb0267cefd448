#pragma once

#include "engine/graphics/DrawList.h"
#include "engine/ui/RectTransform.h"

namespace Dovi::Engine {

/// The root of a piece of interface. It covers the screen, scaled by `Screen::Scale`; higher orders lie on top.
class Canvas : public Widget {
public:
    explicit Canvas(int sortingOrder = 0) : SortingOrder(sortingOrder) {}

    /// A new root object with a canvas.
    static RectTransform& Create(std::string name, int sortingOrder);

    int SortingOrder;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Fades, disables or lets pointers through everything below it.
class CanvasGroup : public Widget {
public:
    float Alpha = 1;
    bool Interactable = true;
    bool BlocksRaycasts = true;

private:
    void OnEnable() override { Transform()._group = this; }
    void OnDisable() override { Transform()._group = nullptr; }
};

/// Something drawn on a rectangle; an object has one at most.
class Graphic : public Widget {
public:
    Color Tint = Colors::White;

    /// Whether it catches pointers, even while transparent.
    bool RaycastTarget = false;

    /// A button's state shades its graphic through this, leaving `Tint` to the screen.
    Color StateTint = Colors::White;

    virtual void Draw(DrawList& list, const RectTransform::Layout& layout, Color color) const = 0;

protected:
    void OnEnable() override { Transform()._graphic = this; }
    void OnDisable() override { Transform()._graphic = nullptr; }
};

/// Every enabled graphic of every canvas, back to front, as it stands now.
class CanvasWalk {
public:
    struct Entry {
        Graphic* Shown = nullptr;
        RectTransform::Layout Layout;
        float Alpha = 1;
        bool Catches = false;

        Color DrawnColor() const { return Shown->Tint * Shown->StateTint * Colors::White.WithAlpha(Alpha); }
    };

    /// Good until the next call.
    static const std::vector<Entry>& Run();

    /// The topmost object that catches a pointer at this point of the screen.
    static GameObject* Raycast(const std::vector<Entry>& entries, Vec2 point);

private:
    void Visit(const RectTransform& rect, const RectTransform::Layout& layout, float alpha, bool catches);

    std::vector<const Canvas*> _canvases;
    std::vector<Entry> _entries;
};

void DrawCanvases(DrawList& list);

} // namespace Dovi::Engine
