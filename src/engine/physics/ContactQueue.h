#pragma once

#include "engine/physics/Collider.h"

#include <box2d/b2_world_callbacks.h>

namespace Dovi::Engine {

/// Hears contacts while the simulation is locked and reports them afterwards, once for each pair of colliders however
/// many pieces they are made of.
class ContactQueue : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void Report();

private:
    struct Touching {
        const Collider* First;
        const Collider* Second;
        int Pieces = 0;
    };

    struct Change {
        Handle<Collider> First, Second;
        Vec2 RelativeVelocity{0};
        bool Began = false;
    };

    void Count(b2Contact& contact, int change);
    static void Tell(const Handle<Collider>& listener, const Handle<Collider>& other, Vec2 velocity, bool began);

    std::vector<Touching> _touching;
    std::vector<Change> _changes;
};

Collider& ColliderOf(b2Fixture& fixture);

} // namespace Dovi::Engine
