/*
 * Ties an object to its body in the physics world while the component is enabled. Physics places
 * the object through `Show`, and `OnMoved` takes any other change of place for a teleport.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Shared.h"
#include "engine/physics/PhysicsWorld.h"

namespace Dovi::Engine {

void Rigidbody::SetPosition(Vec2 position) {
    // With both the same, interpolation does not glide from the old place to the new one.
    _position = _previous = position;
    Show(position);
    Shared<PhysicsWorld>().Teleport(*this);
}

void Rigidbody::SetMaterial(const PhysicsMaterial& material) {
    for (Collider* collider : Owner().GetComponentsInChildren<Collider>(Inactive::Include))
        collider->SetMaterial(material);
}

void Rigidbody::OnEnable() {
    // The position must be set before `Add`, which reads it.
    _position = _previous = _shown = Owner().Position();
    Shared<PhysicsWorld>().Add(*this);
}

void Rigidbody::OnDisable() {
    Shared<PhysicsWorld>().Remove(*this);
}

void Rigidbody::OnMoved() {
    if (!_showing && Owner().Position() != _shown)
        SetPosition(Owner().Position());
}

void Rigidbody::Show(Vec2 position) {
    _showing = true;
    Owner().SetPosition(position);
    // Read back from the object, so that `OnMoved` compares like with like.
    _shown = Owner().Position();
    _showing = false;
}

} // namespace Dovi::Engine
