/*
 * Finds the area around a point and limits a view's centre to it.
 */
#include "framework/camera/CameraBounds.h"

namespace Dovi::Core {

CameraBounds* CameraBounds::FindContaining(Vec2 point) {
    const auto& areas = ActiveBounds();
    const auto found = std::find_if(areas.rbegin(), areas.rend(),
                                    [&](const CameraBounds* bounds) { return bounds->Area().Contains(point); });
    return found != areas.rend() ? *found : nullptr;
}

Vec2 CameraBounds::Clamp(Vec2 viewCenter, Vec2 halfView) const {
    // Half extents of 10 and a half view of 4 leave 6 either way; a half view of 12 leaves 0.
    const Vec2 slack = glm::max(_halfExtents - halfView, Vec2(0));
    return Rect(_center - slack, _center + slack).ClosestPoint(viewCenter);
}

} // namespace Dovi::Core
