/*
 * Gathers the floors connected to the player's feet and the colliders that block them, as plain
 * rectangles. Both are shifted by the offset from feet to body, so that a body position can be
 * tested directly. Obstacles are grown by the feet as well, while floors keep their size and leave
 * the feet to `FeetFitAt`.
 */
#include "walk/Terrain.h"

#include "framework/floor/WalkableArea.h"
#include "framework/world/SceneDoor.h"

namespace Dovi::Drive {

namespace {

// Grows each floor a little, so that floors which merely share an edge overlap and count as
// joined.
constexpr float Seam = 0.002f;

/// A wall only stops a walk that grazes it, but a door would end it.
constexpr float DoorBerth = 0.06f;

/// How far a walk may stray in a scene that has no floor to keep to.
constexpr float OpenGroundMargin = 4;

std::vector<Rect> FloorsJoinedTo(Vec2 point) {
    std::vector<Rect> apart, joined;
    for (World::WalkableArea* area : World::WalkableArea::ActiveAreas())
        if (const Collider* collider = area->AreaCollider())
            apart.push_back(collider->Bounds().Expanded(Seam));
    if (apart.empty())
        return {};

    joined.push_back(*std::min_element(apart.begin(), apart.end(), [&](const Rect& a, const Rect& b) {
        return Distance(a.ClosestPoint(point), point) < Distance(b.ClosestPoint(point), point);
    }));
    // `joined` grows while it is walked, so floors that touch a newly added one are found in turn.
    // An index stays valid when the vector reallocates.
    for (std::size_t i = 0; i < joined.size(); ++i) {
        const auto touching =
            std::partition(apart.begin(), apart.end(), [&](const Rect& floor) { return !floor.Overlaps(joined[i]); });
        joined.insert(joined.end(), touching, apart.end());
        apart.erase(touching, apart.end());
    }
    return joined;
}

// Solid colliders block as they are. A trigger blocks only as a door with a destination, and not
// when the goal lies within its berth, or that door could never be walked to.
std::optional<Rect> ObstacleOf(const Collider& collider, Vec2 goal) {
    if (!collider.IsActiveAndEnabled())
        return std::nullopt;
    if (!collider.IsTrigger())
        return collider.Bounds();
    const Rect berth = collider.Bounds().Expanded(DoorBerth);
    const auto* door = collider.Owner().GetComponent<World::SceneDoor>();
    return door && door->Destination() && !berth.Contains(goal) ? std::optional(berth) : std::nullopt;
}

} // namespace

Terrain Terrain::Survey(const Player::PlayerController& player, Vec2 goal) {
    const Vec2 body = player.Body().Position(), feet = player.Footing().CenterAt(body);
    Terrain terrain{.Floors = FloorsJoinedTo(feet), .FeetHalfExtents = player.Footing().HalfExtents()};
    if (terrain.Floors.empty())
        terrain.Floors.push_back(Rect(feet, feet).Union({goal, goal}).Expanded(OpenGroundMargin));
    for (Rect& floor : terrain.Floors)
        floor = floor.Moved(body - feet);

    const Rect bounds = terrain.Bounds();
    for (const Collider* collider : Scenes::FindAll<Collider>()) {
        const std::optional<Rect> found = ObstacleOf(*collider, goal);
        if (!found || collider->Owner().IsWithin(player.Owner()))
            continue;
        // Half the feet on each side makes twice the half extents in all. A body position outside
        // this rectangle keeps the whole footprint off the collider.
        const Rect obstacle =
            Rect::FromCenter(found->Center() + body - feet, found->Size() + 2.f * terrain.FeetHalfExtents);
        // The grid clamps areas to its rim, so an obstacle wholly outside would block rim cells it
        // does not cover.
        if (obstacle.Overlaps(bounds))
            terrain.Obstacles.push_back(obstacle);
    }
    return terrain;
}

// Needs at least one floor, which the open ground in `Survey` provides when the scene has none.
Rect Terrain::Bounds() const {
    Rect bounds = Floors.front();
    for (const Rect& floor : Floors)
        bounds = bounds.Union(floor);
    return bounds;
}

// Each probe may lie on a different floor, so the feet can straddle a seam between two.
bool Terrain::FeetFitAt(Vec2 point) const {
    for (const float y : {-1.f, 0.f, 1.f})
        for (const float x : {-1.f, 0.f, 1.f}) {
            const Vec2 probe = point + FeetHalfExtents * Vec2(x, y);
            if (std::none_of(Floors.begin(), Floors.end(), [&](const Rect& floor) { return floor.Contains(probe); }))
                return false;
        }
    return true;
}

} // namespace Dovi::Drive
