#pragma once

#include "engine/Engine.h"

namespace Dovi::World {

/// Marks the collider on its object as floor. Areas that touch or overlap make one floor.
class WalkableArea : public Component {
public:
    /// A floor rectangle in its parent's units.
    struct Row {
        std::string_view Name;
        Vec2 Center, Size;
    };

    static const std::vector<WalkableArea*>& ActiveAreas() { return Registry<WalkableArea>::All(); }
    static bool HasAreas() { return !ActiveAreas().empty(); }
    static void ResetRegistry();

    static bool ContainsPoint(Vec2 point);

    /// Tests the centre and the middle of each side, so that a corner may overhang.
    static bool ContainsFootprint(Vec2 center, Vec2 halfExtents);

    /// Gives the station backgrounds of the active scene their floor. Call it once, after the first scene has loaded.
    static void InstallStationAreasForExistingScenes();

    /// Does nothing for a parent that already has an area below it.
    static void EnsureAreas(GameObject& parent, std::span<const Row> rows);

    Collider* AreaCollider();

private:
    struct LastHit {
        Handle<WalkableArea> Area;
    };

    bool Contains(Vec2 point);
    void OnEnable() override { Registry<WalkableArea>::Add(*this); }
    void OnDisable() override { Registry<WalkableArea>::Remove(*this); }

    Handle<Collider> _areaCollider;
};

} // namespace Dovi::World
