/*
 * Turns box2d's contacts between fixtures into events between colliders. Count follows how many
 * pieces of each pair touch and notes when a pair begins or ends. Report later tells both sides in
 * the order noted, so handlers do not run inside box2d's callbacks, where the world is locked.
 */
#include "engine/physics/ContactQueue.h"

#include "engine/core/Guard.h"

#include <box2d/box2d.h>

namespace Dovi::Engine {

// Relies on the fixture's user data holding the address of its Collider.
Collider& ColliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
}

void ContactQueue::BeginContact(b2Contact* contact) {
    Count(*contact, +1);
}
void ContactQueue::EndContact(b2Contact* contact) {
    Count(*contact, -1);
}

void ContactQueue::Count(b2Contact& contact, int change) {
    Collider *a = &ColliderOf(*contact.GetFixtureA()), *b = &ColliderOf(*contact.GetFixtureB());
    // The two colliders may come in either order, so both are compared.
    auto pair = std::find_if(_touching.begin(), _touching.end(), [&](const Touching& known) {
        return (known.First == a && known.Second == b) || (known.First == b && known.Second == a);
    });
    const bool began = pair == _touching.end();
    if (began)
        pair = _touching.insert(pair, {a, b});
    // A pair can touch with several fixtures. If the count runs 1, 2, 1, 0, only the first and the
    // last step are noted as changes.
    pair->Pieces += change;

    if (began || pair->Pieces == 0) {
        // The velocity of b as seen from a. Report negates it for the second listener, so each
        // gets the other's motion relative to itself.
        const b2Vec2 velocity = contact.GetFixtureB()->GetBody()->GetLinearVelocity() -
                                contact.GetFixtureA()->GetBody()->GetLinearVelocity();
        _changes.push_back({a, b, {velocity.x, velocity.y}, began});
    }
    if (pair->Pieces == 0)
        _touching.erase(pair);
}

void ContactQueue::Report() {
    // By index and by value: a handler that disables a collider adds to the list.
    for (std::size_t i = 0; i < _changes.size(); ++i) {
        const Change change = _changes[i];
        Tell(change.First, change.Second, change.RelativeVelocity, change.Began);
        Tell(change.Second, change.First, -change.RelativeVelocity, change.Began);
    }
    _changes.clear();
}

void ContactQueue::Tell(const Handle<Collider>& listener, const Handle<Collider>& other, Vec2 velocity, bool began) {
    // An earlier handler may have destroyed one of the two; then neither is told.
    if (!listener || !other)
        return;
    Guard([&] {
        // One trigger is enough to make it a trigger event for both. The end of a solid contact
        // raises nothing.
        if (listener->IsTrigger() || other->IsTrigger())
            (began ? listener->OnTriggerEnter : listener->OnTriggerExit).Raise(*other);
        else if (began)
            listener->OnCollisionEnter.Raise({*other, velocity});
    });
}

} // namespace Dovi::Engine
