/*
 * Keeps a Box2D world in line with the engine's bodies and colliders. Changed colliders wait in
 * `_unbuilt` until `Sync` makes fixtures of them, and both `Step` and `Overlap` sync before they
 * look at the world. `Simulate` cuts frame time into fixed steps, each of which sends velocities
 * to Box2D, reads back velocities and positions, and then reports the contacts. A collider with a
 * Rigidbody hangs its fixtures on that body, and one without gets a static body of its own;
 * `_built` remembers which.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Shared.h"
#include "engine/core/Time.h"

#include <box2d/box2d.h>

namespace Dovi::Engine {
namespace {

constexpr int VelocityIterations = 8, PositionIterations = 3;

b2Vec2 ToBox2D(Vec2 v) {
    return {v.x, v.y};
}
Vec2 FromBox2D(b2Vec2 v) {
    return {v.x, v.y};
}
float Radians(float degrees) {
    return degrees * Pi / 180;
}

/// Box2D has no capsule, so one is a box between two circles.
template <class Visit>
void ForEachPiece(const Shape& shape, Visit&& visit) {
    // A shape is a core, given by its half size, grown by a radius. Without a radius it is a plain
    // box, with a core within Box2D's slop it is one circle, and otherwise it is a box and two
    // circles.
    const bool isRound = shape.Radius > 0;
    const bool isLong = std::max(shape.HalfCore.x, shape.HalfCore.y) > b2_linearSlop;
    if (!isRound || isLong) {
        // The radius widens the box only across its long side, since the circles cover the ends. A
        // half core of (0, 1) with radius 0.5 gives a box of half size (0.5, 1) before the skin
        // comes off, and circles at (0, 1) and (0, -1).
        const Vec2 girth = shape.HalfCore.x > shape.HalfCore.y ? Vec2(0, shape.Radius) : Vec2(shape.Radius, 0);

        // Box2D wraps a skin round a polygon, which must not stand proud of the shape.
        const Vec2 half = glm::max(shape.HalfCore + girth - b2_polygonRadius, Vec2(b2_linearSlop));
        b2PolygonShape box;
        box.SetAsBox(half.x, half.y, ToBox2D(shape.Center), Radians(shape.Rotation));
        visit(box);
    }
    for (int end = 0; end < (!isRound ? 0 : isLong ? 2 : 1); ++end) {
        b2CircleShape circle;
        circle.m_radius = shape.Radius;
        circle.m_p = ToBox2D(shape.Center + Pose::Rotate(end == 0 ? shape.HalfCore : -shape.HalfCore, shape.Rotation));
        visit(circle);
    }
}

// Box2D offers every fixture whose bounding box meets the searched area, so each still needs an
// exact test here. `Results` must have room for at least one collider, because it is written
// before it is checked for being full.
struct OverlapQuery : b2QueryCallback {
    OverlapQuery(const Shape& area, std::span<Collider*> results, Physics::LayerMask layers)
        : Area(area), Results(results), Layers(layers) {}

    bool ReportFixture(b2Fixture* fixture) override {
        Collider* collider = &ColliderOf(*fixture);
        const auto found = Results.first(Count);
        // A capsule has up to three fixtures, so its collider may come up again after it was
        // found. Returning true only means that the search goes on.
        if (!(Layers >> collider->Owner().Layer & 1) || std::find(found.begin(), found.end(), collider) != found.end())
            return true;
        bool overlaps = false;
        // The pieces of `Area` are already in world coordinates, hence the transform that changes
        // nothing; the fixture's shape is relative to its body.
        ForEachPiece(Area, [&](const b2Shape& piece) {
            overlaps |= b2TestOverlap(&piece, 0, fixture->GetShape(), 0, b2Transform({0, 0}, b2Rot(0)),
                                      fixture->GetBody()->GetTransform());
        });
        if (overlaps)
            Results[Count++] = collider;
        // False ends the search as soon as the results are full.
        return Count < Results.size();
    }

    Shape Area;
    std::span<Collider*> Results;
    Physics::LayerMask Layers;
    std::size_t Count = 0;
};

} // namespace

// Reads `body.Position()`, which must be set by now. Colliders that were built before are taken
// down and queued, so that the next `Sync` can hang them on this body.
void PhysicsWorld::Add(Rigidbody& body) {
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.position = ToBox2D(body.Position());
    definition.fixedRotation = true;
    definition.allowSleep = false;
    _bodies.push_back({&body, _world.CreateBody(&definition)});
    ReshapeAllOn(body);
}

// The body must have been added before.
void PhysicsWorld::Remove(Rigidbody& body) {
    b2Body* moving = BodyOf(&body);
    // Each `Reshape` takes all fixtures of one collider off the body, so the loop ends. Destroying
    // the body at once would take the fixtures with it and leave `_built` pointing at them.
    while (b2Fixture* fixture = moving->GetFixtureList())
        Reshape(ColliderOf(*fixture));
    _world.DestroyBody(moving);
    std::erase_if(_bodies, [&](const Moving& known) { return known.Owner == &body; });
}

void PhysicsWorld::Teleport(const Rigidbody& body) {
    if (b2Body* moving = BodyOf(&body))
        moving->SetTransform(ToBox2D(body.Position()), 0);
}

// Null for a body that was not added, and for a null pointer, which `Build` passes when a collider
// has no carrier.
b2Body* PhysicsWorld::BodyOf(const Rigidbody* body) const {
    const auto found =
        std::find_if(_bodies.begin(), _bodies.end(), [&](const Moving& known) { return known.Owner == body; });
    return found == _bodies.end() ? nullptr : found->Body;
}

void PhysicsWorld::ReshapeAllOn(const Rigidbody& body) {
    for (Collider* collider : body.Owner().GetComponentsInChildren<Collider>())
        Reshape(*collider);
}

// The old fixtures go at once and the new ones come with the next `Sync`. A collider may be queued
// more than once.
void PhysicsWorld::Reshape(Collider& collider) {
    Remove(collider);
    if (collider.IsActiveAndEnabled())
        _unbuilt.emplace_back(collider);
}

// Colliders on a Rigidbody travel with its body, and unbuilt ones read their pose when they are
// built, so neither needs anything here.
void PhysicsWorld::Move(Collider& collider) {
    const auto built = _built.find(&collider);
    if (built == _built.end() || !built->second.OwnsBody)
        return;
    // Scale is worked into the fixtures, so a new scale needs new ones, while position and
    // rotation only move the body.
    if (const Pose pose = collider.Owner().WorldPose(); pose.Scale == built->second.Scale)
        built->second.Body->SetTransform(ToBox2D(pose.Position), Radians(pose.Rotation));
    else
        Reshape(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    const auto built = _built.find(&collider);
    if (built == _built.end())
        return;
    // Box2D calls `EndContact` for a touching fixture that is destroyed, so `_contacts` can hear
    // of an end outside a step too.
    for (b2Fixture* fixture : built->second.Fixtures)
        built->second.Body->DestroyFixture(fixture);
    if (built->second.OwnsBody)
        _world.DestroyBody(built->second.Body);
    _built.erase(built);
}

void PhysicsWorld::Sync() {
    // Since it was queued, a collider may have gone, been disabled, or been built from an earlier
    // entry for it.
    for (const Handle<Collider>& collider : _unbuilt)
        if (collider && collider->IsActiveAndEnabled() && _built.count(collider.Get()) == 0)
            Build(*collider);
    _unbuilt.clear();
}

void PhysicsWorld::Build(Collider& collider) {
    Pose pose = collider.Owner().WorldPose();
    const Rigidbody* carrier = collider.AttachedBody();
    Built& built = _built[&collider] = {BodyOf(carrier), !carrier, pose.Scale};
    if (carrier) {
        // Fixtures are placed relative to their body: a collider at (6, 2) on a carrier at (5, 0)
        // sits at (1, 2). Rotation stays in the pose, because the carrier's body does not turn.
        pose.Position -= carrier->Owner().Position();
    } else {
        b2BodyDef definition;
        // Position and rotation move from the pose to the body, or they would count twice. Scale
        // stays, for the shape.
        definition.position = ToBox2D(std::exchange(pose.Position, Vec2(0)));
        definition.angle = Radians(std::exchange(pose.Rotation, 0));
        built.Body = _world.CreateBody(&definition);
    }
    // Box2D copies the shape into the fixture, so the piece need not outlive this call.
    ForEachPiece(collider.ShapeAt(pose), [&](const b2Shape& piece) {
        b2FixtureDef definition;
        definition.shape = &piece;
        definition.density = 1;
        definition.friction = collider._material.Friction;
        definition.restitution = collider._material.Bounciness;
        definition.isSensor = collider.IsTrigger();
        // A bare pointer, good only while the collider lives, so the collider must be removed from
        // here before it is destroyed.
        definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
        built.Fixtures.push_back(built.Body->CreateFixture(&definition));
    });
}

void PhysicsWorld::Simulate(void (*beforeStep)()) {
    // Time that does not fill a step is kept for the next frame. With a step of 0.02, a frame of
    // 0.05 runs two steps and leaves 0.01.
    for (_unsimulated += Time::Delta(); _unsimulated >= Time::FixedDelta; _unsimulated -= Time::FixedDelta) {
        beforeStep();
        Step();
    }
    // What is left is less than one step, so the share runs from 0 up to, but not including, 1.
    // With 0.01 left of 0.02, a body is shown halfway between its last two positions.
    const auto share = float(_unsimulated / Time::FixedDelta);
    for (const Moving& moving : _bodies)
        if (Rigidbody& body = *moving.Owner; body.Interpolate)
            body.Show(Lerp(body._previous, body._position, share));
}

void PhysicsWorld::Step() {
    Sync();
    for (const auto& [body, simulated] : _bodies)
        simulated->SetLinearVelocity(ToBox2D(body->Velocity));
    _world.Step(Time::FixedDelta, VelocityIterations, PositionIterations);
    for (const auto& [body, simulated] : _bodies) {
        // Solid colliders may have slowed or turned the motion, and the game sees that in
        // `Velocity`.
        body->Velocity = FromBox2D(simulated->GetLinearVelocity());
        body->_previous = std::exchange(body->_position, FromBox2D(simulated->GetPosition()));
        body->Show(body->_position);
    }
    // Comes last, so that listeners find objects at their new places, and may add or remove bodies
    // without upsetting the loops above.
    _contacts.Report();
}

std::span<Collider*> PhysicsWorld::Overlap(const Shape& shape, std::span<Collider*> results,
                                           Physics::LayerMask layers) {
    // The query stores a hit before it checks for room, so it must not run with an empty span.
    if (results.empty())
        return results;
    Sync();
    OverlapQuery query(shape, results, layers);
    const Rect bounds = shape.Bounds();
    _world.QueryAABB(&query, {ToBox2D(bounds.Min), ToBox2D(bounds.Max)});
    return results.first(query.Count);
}

namespace Physics {

std::span<Collider*> Overlap(const Shape& shape, std::span<Collider*> results, LayerMask layers) {
    return Shared<PhysicsWorld>().Overlap(shape, results, layers);
}

void SyncTransforms() {
    Shared<PhysicsWorld>().Sync();
}
void Simulate(void (*beforeStep)()) {
    Shared<PhysicsWorld>().Simulate(beforeStep);
}

} // namespace Physics
} // namespace Dovi::Engine
