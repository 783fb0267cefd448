#pragma once

#include "engine/Engine.h"

namespace Dovi::Player {

/// Where the player touches the ground, and so where the player can stand and go.
class Feet {
public:
    /// Takes the shape of the capsule on the object, or else a small box.
    explicit Feet(GameObject& owner) : _owner(owner) {}

    CapsuleCollider* Capsule() const;
    Vec2 CenterAt(Vec2 bodyPosition) const;
    Vec2 HalfExtents() const;

    /// Whether nothing solid is there.
    bool CanStandAt(Vec2 bodyPosition) const;

    /// The point itself, or else the first free spot on the floor close by; failing that, the point all the same.
    Vec2 ResolveSafeLandingPosition(Vec2 desired) const;

    /// As much of a velocity as stays on the floor for one physics step, sliding along its edges.
    Vec2 ConstrainToFloor(Vec2 bodyPosition, Vec2 velocity) const;

private:
    GameObject& _owner;
    mutable Handle<CapsuleCollider> _feetCollider;
};

} // namespace Dovi::Player
