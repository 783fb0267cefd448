#pragma once

#include "base/Color.h"
#include "base/Rect.h"
#include "engine/scene/GameObject.h"

#include <optional>

namespace Dovi::Engine {

/// An orthographic view of the world, centred on its object.
class Camera : public Component {
public:
    explicit Camera(float orthographicSize = 5) : OrthographicSize(orthographicSize) {}

    /// The newest enabled camera.
    static Camera* Main();

    /// Half the view's height in world units.
    float OrthographicSize;
    Color Background = Colors::Black;

    /// When set, what lies wholly outside this rectangle of the world is not shown.
    std::optional<Rect> Mask;

    float Aspect() const;
    float PixelsPerUnit() const;
    Vec2 WorldToScreen(Vec2 point) const;
    Vec2 ScreenToWorld(Vec2 point) const;

    /// (0, 0) is the view's bottom left and (1, 1) its top right.
    Vec2 WorldToViewport(Vec2 point) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Tints every lit sprite of the world. The newest enabled one counts.
class GlobalLight : public Component {
public:
    Color Tint = Colors::White;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Dovi::Engine
