/*
 * Answers whether a point or a footprint lies on the floor, which is the union of the colliders of
 * all enabled areas. Areas join and leave a shared registry as they are enabled and disabled, and
 * a point test walks it only after the last area that said yes has failed. The station floors come
 * from tables of rectangles, added below background roots that are recognised by name.
 */
#include "framework/floor/WalkableArea.h"

namespace Dovi::World {

namespace {

/// Lets a footprint rest against the very edge of the floor.
constexpr float EdgeTolerance = 0.02f;

const WalkableArea::Row InteriorAreas[] = {
    {"Informasi", {-3.1f, 1.66f}, {4.9f, 2.48f}},     {"Toilet", {3.2f, 1.66f}, {4.7f, 2.48f}},
    {"KoridorTengah", {0.15f, -0.85f}, {2.4f, 7.9f}}, {"LoketKarcis", {-3.1f, -2.18f}, {4.9f, 3.2f}},
    {"RuangTunggu", {3.2f, -2.18f}, {4.7f, 3.2f}},
};

const WalkableArea::Row FrontAreas[] = {
    {"Plaza", {0, 0.22f}, {7.72f, 2.18f}},
    {"Jalan", {0, -1.39f}, {7.72f, 1.1f}},
};

} // namespace

Collider* WalkableArea::AreaCollider() {
    if (!_areaCollider)
        _areaCollider = Owner().GetComponent<Collider>();
    return _areaCollider.Get();
}

bool WalkableArea::Contains(Vec2 point) {
    const Collider* collider = AreaCollider();
    return collider && collider->Contains(point);
}

bool WalkableArea::ContainsPoint(Vec2 point) {
    // A town has hundreds of areas, and nearly every test falls on the one that answered last.
    Handle<WalkableArea>& lastHit = Shared<LastHit>().Area;
    // The remembered area may have been destroyed or disabled since, so both are ruled out before
    // it is asked.
    if (lastHit && lastHit->IsActiveAndEnabled() && lastHit->Contains(point))
        return true;
    for (WalkableArea* area : ActiveAreas())
        if (area->Contains(point)) {
            lastHit = area;
            return true;
        }
    return false;
}

bool WalkableArea::ContainsFootprint(Vec2 center, Vec2 halfExtents) {
    // Half extents of 0.16 by 0.12 reach 0.14 by 0.10. Extents below the tolerance stop at zero,
    // which makes this a plain test of the centre.
    const Vec2 reach = glm::max(halfExtents - EdgeTolerance, Vec2(0));
    const Vec2 across(reach.x, 0), along(0, reach.y);
    return ContainsPoint(center) && ContainsPoint(center + across) && ContainsPoint(center - across) &&
           ContainsPoint(center + along) && ContainsPoint(center - along);
}

void WalkableArea::ResetRegistry() {
    Registry<WalkableArea>::Clear();
    // A remembered area that is still enabled would otherwise go on answering although the
    // registry no longer lists it.
    Shared<LastHit>().Area = nullptr;
}

void WalkableArea::InstallStationAreasForExistingScenes() {
    for (GameObject* root : Scenes::Roots()) {
        if (root->Name == "Background")
            EnsureAreas(*root, InteriorAreas);
        else if (root->Name == "Background_StasiunLuar")
            EnsureAreas(*root, FrontAreas);
    }
}

void WalkableArea::EnsureAreas(GameObject& parent, std::span<const Row> rows) {
    if (parent.GetComponentInChildren<WalkableArea>(Inactive::Include))
        return;
    for (const Row& row : rows) {
        GameObject& area = parent.AddChild("WalkableArea_" + std::string(row.Name), row.Center);
        // A trigger, so that the floor does not count as an obstacle in Feet::CanStandAt.
        area.AddComponent<BoxCollider>(row.Size, Contact::Trigger);
        area.AddComponent<WalkableArea>();
    }
}

} // namespace Dovi::World
