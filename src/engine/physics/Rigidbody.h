#pragma once

#include "engine/physics/Collider.h"

namespace Dovi::Engine {

/// Moves its object by a velocity and is stopped by solid colliders. It neither falls nor turns, and its colliders keep
/// the scale that they began with, so a squash is only for the eye. Moving the object teleports the body.
class Rigidbody : public Component {
public:
    Vec2 Velocity{0};

    /// Shows the object between its last two steps, for smooth motion at any frame rate.
    bool Interpolate = false;

    /// As of the last physics step; an interpolated object lags a little behind.
    Vec2 Position() const { return _position; }
    void SetPosition(Vec2 position);

    /// For every collider on it.
    void SetMaterial(const PhysicsMaterial& material);

private:
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void Show(Vec2 position);

    Vec2 _position{0}, _previous{0};

    /// Where physics last put the object; anywhere else, someone has moved it.
    Vec2 _shown{0};
    bool _showing = false;
};

} // namespace Dovi::Engine
