/*
 * Answers geometric questions about shapes and keeps the physics world informed about colliders.
 * Points are turned back by the shape's rotation, so that the core can be treated as an upright
 * rectangle around the origin. Setters and enabling go through Reshape, mere movement through
 * Move.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Shared.h"
#include "engine/physics/PhysicsWorld.h"

namespace Dovi::Engine {

// A size of 1 by 3 gives radius 0.5 and half core (0, 1). Equal sides leave no core, which makes a
// circle.
Shape Shape::Capsule(Vec2 center, Vec2 size, float rotation) {
    const float radius = std::min(size.x, size.y) / 2;
    return {center, size / 2.f - radius, radius, rotation};
}

Vec2 Shape::ClosestPoint(Vec2 point) const {
    if (Contains(point))
        return point;
    const Vec2 local = Pose::Rotate(point - Center, -Rotation);
    // From the nearest point of the core, the surface lies Radius further towards the point. The
    // two differ here, since a point on the core was returned above.
    const Vec2 onCore = glm::clamp(local, -HalfCore, HalfCore);
    return Center + Pose::Rotate(onCore + Normalized(local - onCore) * Radius, Rotation);
}

bool Shape::Contains(Vec2 point) const {
    // Shapes that touch leave no crack between them for rounding to fall through.
    constexpr float Tolerance = 1e-4f;
    // How far the point lies beyond the core on each axis: with half core (1, 1), the point (1.5,
    // 0.5) gives (0.5, 0).
    const Vec2 outside = glm::max(glm::abs(Pose::Rotate(point - Center, -Rotation)) - HalfCore, Vec2(0));
    return SqrLength(outside) <= (Radius + Tolerance) * (Radius + Tolerance);
}

Rect Shape::Bounds() const {
    // The two turned half sides add up to the farthest corner: (2, 1) turned by 90 degrees reaches
    // (1, 2). The radius is the same in all directions and is added afterwards.
    const Vec2 reach =
        glm::abs(Pose::Rotate({HalfCore.x, 0}, Rotation)) + glm::abs(Pose::Rotate({0, HalfCore.y}, Rotation));
    return Rect(Center - reach, Center + reach).Expanded(Radius);
}

void Collider::SetSize(Vec2 size) {
    _size = size;
    Shared<PhysicsWorld>().Reshape(*this);
}

void Collider::SetOffset(Vec2 offset) {
    _offset = offset;
    Shared<PhysicsWorld>().Reshape(*this);
}

void Collider::SetMaterial(PhysicsMaterial material) {
    _material = std::move(material);
    Shared<PhysicsWorld>().Reshape(*this);
}

Rigidbody* Collider::AttachedBody() const {
    Rigidbody* body = Owner().GetComponentInParents<Rigidbody>();
    return body && body->IsActiveAndEnabled() ? body : nullptr;
}

Shape Collider::ShapeAt(const Pose& pose) const {
    // A mirrored object has a negative scale, but a shape needs a positive size.
    return MakeShape(pose.Apply(_offset), _size * glm::abs(pose.Scale), pose.Rotation);
}

void Collider::OnEnable() {
    Shared<PhysicsWorld>().Reshape(*this);
}
void Collider::OnDisable() {
    Shared<PhysicsWorld>().Remove(*this);
}
void Collider::OnMoved() {
    Shared<PhysicsWorld>().Move(*this);
}

} // namespace Dovi::Engine
