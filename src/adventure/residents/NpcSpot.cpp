/*
 * Tests the desired point first, then rings of 16 points around it, and returns the first free
 * one. With 8 rings 0.2 apart, the center being the first, the search reaches 7 × 0.2 = 1.4 units.
 */
#include "adventure/residents/NpcSpot.h"

#include "framework/floor/WalkableArea.h"

#include <array>

namespace Dovi::Adventure {
namespace {

constexpr int Rings = 8, PointsPerRing = 16;
constexpr float RingSpacing = 0.2f;
constexpr Vec2 FeetSize{0.4f, 0.22f}, FeetOffset{0, 0.1f};

// The floor test applies only where walkable areas exist. Triggers don't block a spot, and
// touching nothing counts as free.
bool IsFree(Vec2 spot) {
    if (World::WalkableArea::HasAreas() && !World::WalkableArea::ContainsPoint(spot))
        return false;
    std::array<Collider*, 32> buffer;
    const auto touched = Physics::Overlap(Shape::Box(spot + FeetOffset, FeetSize), buffer);
    return std::all_of(touched.begin(), touched.end(), std::mem_fn(&Collider::IsTrigger));
}

} // namespace

std::optional<Vec2> TryFindNpcSpot(Vec2 desired) {
    for (int ring = 0; ring < Rings; ++ring)
        for (int point = 0; point < (ring == 0 ? 1 : PointsPerRing); ++point) {
            const Vec2 offset = Pose::Rotate({RingSpacing * float(ring), 0}, 360.f * float(point) / PointsPerRing);
            if (IsFree(desired + offset))
                return desired + offset;
        }
    return std::nullopt;
}

} // namespace Dovi::Adventure
