#pragma once

#include "engine/Engine.h"

namespace Dovi::Core {

/// A rectangle of the world that the camera stays within while its target is there.
class CameraBounds : public Component {
public:
    explicit CameraBounds(Vec2 center = Vec2(0), Vec2 halfExtents = Vec2(0)) { Configure(center, halfExtents); }

    /// Borders count as inside. Where areas overlap, the newest wins.
    static CameraBounds* FindContaining(Vec2 point);
    static const std::vector<CameraBounds*>& ActiveBounds() { return Registry<CameraBounds>::All(); }
    static void ResetRegistry() { Registry<CameraBounds>::Clear(); }

    void Configure(Vec2 center, Vec2 halfExtents) {
        _center = center;
        _halfExtents = halfExtents;
    }

    Vec2 Center() const { return _center; }
    Vec2 HalfExtents() const { return _halfExtents; }
    Rect Area() const { return {_center - _halfExtents, _center + _halfExtents}; }

    /// The nearest centre from which a view shows nothing outside. An area narrower than the view is centred.
    Vec2 Clamp(Vec2 viewCenter, Vec2 halfView) const;

private:
    void OnEnable() override { Registry<CameraBounds>::Add(*this); }
    void OnDisable() override { Registry<CameraBounds>::Remove(*this); }

    Vec2 _center{0}, _halfExtents{0};
};

} // namespace Dovi::Core
