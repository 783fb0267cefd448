#pragma once

#include "base/Rect.h"
#include "engine/scene/GameObject.h"

namespace Dovi::Engine {

/// Two corners as fractions of the parent, bottom left to top right: `{0.05f, 0.46f, 0.45f, 0.57f}`.
using Anchors = Rect;
inline constexpr Anchors Whole{0, 0, 1, 1};

class AspectFitter;
class CanvasGroup;
class Graphic;

/// A rectangle of the interface, in reference pixels with y up. Its object's scale and rotation apply around the pivot.
class RectTransform : public Component {
public:
    explicit RectTransform(Anchors anchors = Whole) : Anchor(anchors) {}

    Anchors Anchor;
    Vec2 Pivot{0.5f};

    /// Of the pivot, from its place between the anchors.
    Vec2 Position{0};

    /// Added to the size that the anchors span.
    Vec2 SizeDelta{0};

    RectTransform& AddChild(std::string name, Anchors anchors = Whole);

    /// Pins it to one point of the parent, with a size of its own.
    RectTransform& Place(Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size);

    /// Spans the anchors, with its two corners moved from them by the offsets.
    RectTransform& Stretch(Anchors anchors, Vec2 offsetMin = Vec2(0), Vec2 offsetMax = Vec2(0));
    RectTransform& Inset(float margin) { return Stretch(Anchor, Vec2(margin), Vec2(-margin)); }

    Vec2 OffsetMin() const { return Position - SizeDelta * Pivot; }
    Vec2 OffsetMax() const { return Position + SizeDelta * (1.f - Pivot); }

    /// A resolved rectangle: its extent around the pivot, and the pose that takes that to the screen.
    struct Layout {
        Rect Local;
        Pose ToScreen;

        Rect ScreenRect() const;
    };

    Layout Resolve() const;
    Layout ResolveWithin(const Layout& parent) const;

    Vec2 Size() const { return LocalRect().Size(); }
    Rect LocalRect() const { return Resolve().Local; }
    Rect ScreenRect() const { return Resolve().ScreenRect(); }
    Vec2 ScreenToLocal(Vec2 point) const { return Resolve().ToScreen.Undo(point); }

    /// Moves the pivot to a point of the screen.
    void SetScreenPosition(Vec2 point);

    RectTransform* Parent() const;

private:
    friend class AspectFitter;
    friend class CanvasGroup;
    friend class Graphic;
    friend class CanvasWalk;

    // Its companions on the same object, kept at hand for the walks of every frame.
    const AspectFitter* _fitter = nullptr;
    const CanvasGroup* _group = nullptr;
    Graphic* _graphic = nullptr;
};

/// A component that needs a rectangle. It stands in for that rectangle wherever a parent is asked for.
class Widget : public Component {
public:
    RectTransform& Transform() const { return Owner().GetOrAddComponent<RectTransform>(); }
    operator RectTransform&() const { return Transform(); }
};

} // namespace Dovi::Engine
