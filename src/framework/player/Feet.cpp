/*
 * Works out where the feet are and what holds them up, from the capsule or a default box. Standing
 * tests ask physics for solid colliders, while floor tests ask the walkable areas.
 * ConstrainToFloor trims a wanted velocity ahead of a step; UndoShoveOffFloor compares the present
 * support with that of the last accepted position.
 */
#include "framework/player/Feet.h"

#include "framework/floor/WalkableArea.h"

#include <array>

namespace Dovi::Player {

using World::WalkableArea;

namespace {

const Vec2 DefaultHalfExtents{0.16f, 0.12f};
constexpr float Negligible = 0.0001f;
constexpr float CornerSlowdown = 0.65f;
constexpr float LongestShove = 0.2f;
constexpr float LandingRingStep = 0.35f;
constexpr int LandingRings = 2, SpotsPerRing = 8;
constexpr std::size_t MostOverlaps = 64;

} // namespace

CapsuleCollider* Feet::Capsule() const {
    if (!_feetCollider)
        _feetCollider = _owner.GetComponent<CapsuleCollider>();
    return _feetCollider.Get();
}

Vec2 Feet::CenterAt(Vec2 bodyPosition) const {
    const Collider* capsule = Capsule();
    return capsule ? bodyPosition + _owner.WorldPose().ApplyToVector(capsule->Offset()) : bodyPosition;
}

Vec2 Feet::HalfExtents() const {
    const Collider* capsule = Capsule();
    // A mirrored object has a negative scale, and the extents must stay positive.
    return (capsule ? capsule->Size() / 2.f : DefaultHalfExtents) * glm::abs(_owner.WorldScale());
}

bool Feet::CanStandAt(Vec2 bodyPosition) const {
    const auto makeShape = Capsule() ? &Shape::Capsule : &Shape::Box;

    // Someone who has walked up to a wall touches it, and may well stand there.
    constexpr float Touching = 0.015f;
    const Shape footprint =
        makeShape(CenterAt(bodyPosition), 2.f * (HalfExtents() - Touching), _owner.WorldPose().Rotation);
    const Rigidbody* own = _owner.GetComponent<Rigidbody>();

    std::array<Collider*, MostOverlaps> buffer;
    // The comparison needs a body of the player's own: with none, a wall without a body would
    // match null and be passed over.
    for (const Collider* other : Physics::Overlap(footprint, buffer))
        if (!other->IsTrigger() && (!own || other->AttachedBody() != own))
            return false;
    return true;
}

Vec2 Feet::ResolveSafeLandingPosition(Vec2 desired) const {
    if (CanStandAt(desired))
        return desired;
    for (int ring = 1; ring <= LandingRings; ++ring)
        for (int spot = 0; spot < SpotsPerRing; ++spot) {
            // The rings lie 0.35 and 0.7 away, with a spot every 45 degrees, so nearer spots are
            // tried first.
            const Vec2 candidate =
                desired + Pose::Rotate({LandingRingStep * float(ring), 0}, 360.f * float(spot) / SpotsPerRing);
            if (CanStandAt(candidate) &&
                (!WalkableArea::HasAreas() || WalkableArea::ContainsPoint(CenterAt(candidate))))
                return candidate;
        }
    return desired;
}

Vec2 Feet::ConstrainToFloor(Vec2 bodyPosition, Vec2 velocity) const {
    if (SqrLength(velocity) < Negligible)
        return Vec2(0);
    const Vec2 center = CenterAt(bodyPosition);
    // Feet that are off the floor already, or in a scene without areas, move freely; otherwise
    // they could not walk back on.
    if (!WalkableArea::ContainsPoint(center))
        return velocity;

    // Feet that already overhang an edge, after a landing or a shove, would fit nowhere within one step and never
    // move again. Until they are wholly back, only their centre has to stay on the floor.
    const Vec2 extents = WalkableArea::ContainsFootprint(center, HalfExtents()) ? HalfExtents() : Vec2(0);
    const auto fits = [&](Vec2 tried) {
        return WalkableArea::ContainsFootprint(center + tried * Time::FixedDelta, extents);
    };
    if (fits(velocity))
        return velocity;

    const Vec2 across(velocity.x, 0), along(0, velocity.y);
    const bool acrossFits = std::abs(velocity.x) > Negligible && fits(across);
    const bool alongFits = std::abs(velocity.y) > Negligible && fits(along);
    // At an edge on the right, a velocity of (2, 1) fails across but fits along, so the player
    // slides on at (0, 1).
    if (!acrossFits || !alongFits)
        return acrossFits ? across : alongFits ? along : Vec2(0);
    // Each axis fits alone but not both together, as where the floor has a notch at a corner. A
    // shorter diagonal step may still fit; if not, the faster axis wins.
    if (fits(CornerSlowdown * velocity))
        return CornerSlowdown * velocity;
    return std::abs(velocity.x) >= std::abs(velocity.y) ? across : along;
}

void Feet::UndoShoveOffFloor(Rigidbody& body) {
    const Support support = SupportAt(body.Position());
    // Where the floor itself went away, the last spot stands no better than this one, and nothing is taken back.
    if (support < _lastSupport && Distance(body.Position(), _lastPosition) < LongestShove &&
        support < SupportAt(_lastPosition))
        return body.SetPosition(_lastPosition);
    // Reached only when the position is accepted. After a shove is undone the old spot stays on
    // record, so repeated shoves cannot creep outwards.
    _lastPosition = body.Position();
    _lastSupport = support;
}

// Grades the support in the order of the enum, None below Center below Whole, which the
// comparisons in UndoShoveOffFloor depend on.
Feet::Support Feet::SupportAt(Vec2 bodyPosition) const {
    const Vec2 center = CenterAt(bodyPosition);
    if (WalkableArea::ContainsFootprint(center, HalfExtents()))
        return Support::Whole;
    return WalkableArea::ContainsPoint(center) ? Support::Center : Support::None;
}

} // namespace Dovi::Player
