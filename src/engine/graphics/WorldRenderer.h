#pragma once

#include "engine/graphics/DrawList.h"
#include "engine/scene/GameObject.h"

namespace Dovi::Engine {

/// Where the world stands on the screen this frame.
struct WorldView {
    float PixelsPerUnit = 1;

    /// The screen position of the world's origin, in whole pixels so that what stands still never shimmers.
    Vec2 Origin{0};
    Color Light;

    Vec2 ToScreen(Vec2 point) const { return Origin + glm::round(point * PixelsPerUnit); }
};

/// Something drawn in the world: by layer, then by order, then oldest first.
class WorldRenderer : public Component {
public:
    int SortingLayer = 0;
    int SortingOrder = 0;
    Color Tint = Colors::White;

    /// The screen rectangle that it may cover.
    virtual Rect ScreenBounds(const WorldView& view) const = 0;
    virtual void Draw(DrawList& list, const WorldView& view) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// The main camera's view, and what it sees in drawing order. Nothing without a camera.
WorldView CurrentWorldView();
const std::vector<const WorldRenderer*>& VisibleRenderers(const WorldView& view);

void DrawWorld(DrawList& list);

} // namespace Dovi::Engine
