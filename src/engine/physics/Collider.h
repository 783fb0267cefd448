#pragma once

#include "base/Rect.h"
#include "engine/scene/GameObject.h"

namespace Dovi::Engine {

class Rigidbody;

/// A box, circle or capsule, as a core rectangle grown by a radius.
struct Shape {
    Vec2 Center{0};
    Vec2 HalfCore{0};
    float Radius = 0;
    float Rotation = 0;

    static Shape Box(Vec2 center, Vec2 size, float rotation = 0) { return {center, size / 2.f, 0, rotation}; }
    static Shape Circle(Vec2 center, float radius) { return {center, Vec2(0), radius}; }

    /// It lies along the longer side of `size`.
    static Shape Capsule(Vec2 center, Vec2 size, float rotation = 0);

    /// The point itself when it is inside.
    Vec2 ClosestPoint(Vec2 point) const;
    bool Contains(Vec2 point) const;
    Rect Bounds() const;
};

struct PhysicsMaterial {
    std::string Name;
    float Friction = 0.4f;
    float Bounciness = 0;
};

enum class Contact { Solid, Trigger };

class Collider;

struct Collision {
    Collider& Other;
    Vec2 RelativeVelocity;
};

/// A shape on an object. It belongs to the Rigidbody on that object or above it, and stands still without one.
class Collider : public Component {
public:
    Vec2 Size() const { return _size; }
    Vec2 Offset() const { return _offset; }
    bool IsTrigger() const { return _contact == Contact::Trigger; }
    void SetSize(Vec2 size);
    void SetOffset(Vec2 offset);
    void SetMaterial(PhysicsMaterial material);

    Rigidbody* AttachedBody() const;

    Shape WorldShape() const { return ShapeAt(Owner().WorldPose()); }
    Rect Bounds() const { return WorldShape().Bounds(); }
    bool Contains(Vec2 point) const { return WorldShape().Contains(point); }
    Vec2 ClosestPoint(Vec2 point) const { return WorldShape().ClosestPoint(point); }

    /// Raised on both colliders after the physics step, when one of them is on a body.
    Event<Collider&> OnTriggerEnter, OnTriggerExit;
    Event<const Collision&> OnCollisionEnter;

protected:
    Collider(Vec2 size, Contact contact, Vec2 offset) : _size(size), _offset(offset), _contact(contact) {}

private:
    friend class PhysicsWorld;

    virtual Shape MakeShape(Vec2 center, Vec2 size, float rotation) const = 0;
    Shape ShapeAt(const Pose& pose) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    Vec2 _size, _offset;
    Contact _contact;
    PhysicsMaterial _material;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec2 size, Contact contact = Contact::Solid, Vec2 offset = Vec2(0))
        : Collider(size, contact, offset) {}

private:
    Shape MakeShape(Vec2 center, Vec2 size, float rotation) const override {
        return Shape::Box(center, size, rotation);
    }
};

class CircleCollider : public Collider {
public:
    explicit CircleCollider(float radius, Contact contact = Contact::Solid, Vec2 offset = Vec2(0))
        : Collider(Vec2(2 * radius), contact, offset) {}

private:
    Shape MakeShape(Vec2 center, Vec2 size, float) const override {
        return Shape::Circle(center, std::max(size.x, size.y) / 2);
    }
};

class CapsuleCollider : public Collider {
public:
    explicit CapsuleCollider(Vec2 size, Contact contact = Contact::Solid, Vec2 offset = Vec2(0))
        : Collider(size, contact, offset) {}

private:
    Shape MakeShape(Vec2 center, Vec2 size, float rotation) const override {
        return Shape::Capsule(center, size, rotation);
    }
};

} // namespace Dovi::Engine
