/*
 * Resolves a rectangle from its anchors, pivot, position and size by first resolving its parents
 * up to the root, afresh on each call. Place and Stretch only write those fields, so changes show
 * at the next Resolve.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Screen.h"
#include "engine/ui/Layout.h"

namespace Dovi::Engine {

RectTransform& RectTransform::AddChild(std::string name, Anchors anchors) {
    return Owner().AddChild(std::move(name)).AddComponent<RectTransform>(anchors);
}

RectTransform& RectTransform::Place(Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size) {
    Anchor = {anchor, anchor};
    Pivot = pivot;
    Position = position;
    SizeDelta = size;
    return *this;
}

RectTransform& RectTransform::Stretch(Anchors anchors, Vec2 offsetMin, Vec2 offsetMax) {
    Anchor = anchors;
    SizeDelta = offsetMax - offsetMin;
    // Uses the pivot as it is now, so set Pivot first. Offsets of 10 and -10 with pivot 0.5 give a
    // SizeDelta of -20 and a Position of 0.
    Position = offsetMin + SizeDelta * Pivot;
    return *this;
}

Rect RectTransform::Layout::ScreenRect() const {
    return Rect::FromCenter(ToScreen.Apply(Local.Center()), Local.Size() * glm::abs(ToScreen.Scale));
}

RectTransform::Layout RectTransform::Resolve() const {
    if (const RectTransform* parent = Parent())
        return ResolveWithin(parent->Resolve());
    // A root fills the screen whatever its own fields say, with its origin at the centre.
    return {Rect::FromCenter(Vec2(0), Screen::Size() / Screen::Scale()), {Screen::Size() / 2.f, Vec2(Screen::Scale())}};
}

RectTransform::Layout RectTransform::ResolveWithin(const Layout& parent) const {
    const Vec2 room = parent.Local.Size();
    // A fitter takes the place of both the anchors and SizeDelta.
    const Vec2 size = _fitter ? _fitter->SizeWithin(room) : Anchor.Size() * room + SizeDelta;
    const Vec2 base = parent.Local.Min + (_fitter ? Pivot : Anchor.Min + Anchor.Size() * Pivot) * room;
    return {Rect::FromSize(-Pivot * size, size),
            parent.ToScreen * Pose{base + Position, Owner().LocalScale(), Owner().LocalRotation()}};
}

void RectTransform::SetScreenPosition(Vec2 point) {
    // Position is in the parent's units, so both points are taken there before subtracting. A root
    // stays where it is.
    if (const RectTransform* parent = Parent())
        Position += parent->ScreenToLocal(point) - parent->ScreenToLocal(Resolve().ToScreen.Position);
}

RectTransform* RectTransform::Parent() const {
    return Owner().Parent() ? Owner().Parent()->GetComponent<RectTransform>() : nullptr;
}

} // namespace Dovi::Engine
