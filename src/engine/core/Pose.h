#pragma once

#include "base/Math.h"

namespace Dovi::Engine {

/// A placement in the plane: scale, then rotation (degrees, counter-clockwise), then position.
struct Pose {
    Vec2 Position{0};
    Vec2 Scale{1};
    float Rotation = 0;

    static Vec2 Rotate(Vec2 v, float degrees) {
        if (degrees == 0)
            return v;
        const float sine = std::sin(degrees * Pi / 180), cosine = std::cos(degrees * Pi / 180);
        return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
    }

    Vec2 ApplyToVector(Vec2 local) const { return Rotate(local * Scale, Rotation); }
    Vec2 Apply(Vec2 local) const { return Position + ApplyToVector(local); }

    /// An axis scaled to nothing maps to 0.
    Vec2 Undo(Vec2 point) const {
        const Vec2 turned = Rotate(point - Position, -Rotation);
        return {Scale.x != 0 ? turned.x / Scale.x : 0, Scale.y != 0 ? turned.y / Scale.y : 0};
    }

    Pose operator*(const Pose& child) const {
        return {Apply(child.Position), Scale * child.Scale, Rotation + child.Rotation};
    }
};

} // namespace Dovi::Engine
