#pragma once

#include "encounters/rules/ArenaFight.h"
#include "engine/Engine.h"

namespace Dovi::Campaign {

/// A point of the arena as a share of the rectangle that shows it.
inline Vec2 ArenaAnchor(Vec2 position) {
    return position / (2.f * Battle::ArenaFight::ArenaHalfSize) + 0.5f;
}

/// The marked square, at its true size. It fills from the middle, and the blow falls when it is full.
class DangerZone {
public:
    DangerZone() = default;
    explicit DangerZone(RectTransform& arena);

    void Show(const Battle::ArenaFight& fight);

private:
    Handle<Image> _area, _fill, _edge;
};

} // namespace Dovi::Campaign
