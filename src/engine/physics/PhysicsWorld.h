#pragma once

#include "engine/physics/ContactQueue.h"
#include "engine/physics/Physics.h"

#include <box2d/b2_world.h>

#include <unordered_map>

namespace Dovi::Engine {

/// The scene's bodies and colliders as Box2D has them.
class PhysicsWorld {
public:
    PhysicsWorld() { _world.SetContactListener(&_contacts); }

    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Teleport(const Rigidbody& body);

    // Shapes are built at the next `Sync`, once whoever is placing the object has finished.
    void Reshape(Collider& collider);
    void Move(Collider& collider);
    void Remove(Collider& collider);

    void Sync();
    void Simulate(void (*beforeStep)());
    std::span<Collider*> Overlap(const Shape& shape, std::span<Collider*> results, Physics::LayerMask layers);

private:
    struct Built {
        b2Body* Body = nullptr;
        bool OwnsBody = false;
        Vec2 Scale{1};
        std::vector<b2Fixture*> Fixtures;
    };

    struct Moving {
        Rigidbody* Owner;
        b2Body* Body;
    };

    b2Body* BodyOf(const Rigidbody* body) const;
    void ReshapeAllOn(const Rigidbody& body);
    void Build(Collider& collider);
    void Step();

    ContactQueue _contacts;
    b2World _world{{0, 0}};
    std::vector<Moving> _bodies;
    std::unordered_map<const Collider*, Built> _built;
    std::vector<Handle<Collider>> _unbuilt;
    double _unsimulated = 0;
};

} // namespace Dovi::Engine
