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

    /// The floor's edge is not solid, so furniture or a passer-by can shove the feet over it. Called before every
    /// physics step, this takes back such a shove; a teleport is left alone.
    void UndoShoveOffFloor(Rigidbody& body);

private:
    enum class Support { None, Center, Whole };
    Support SupportAt(Vec2 bodyPosition) const;

    GameObject& _owner;
    mutable Handle<CapsuleCollider> _feetCollider;
    Vec2 _lastPosition{0};
    Support _lastSupport = Support::None;
};

} // namespace Dovi::Player
