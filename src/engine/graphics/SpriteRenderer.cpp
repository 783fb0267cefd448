#include "engine/graphics/SpriteRenderer.h"

namespace Dovi::Engine {

Rect SpriteRenderer::ScreenBounds(const WorldView& view) const {
    if (!Picture)
        return {};
    Pose pose = Owner().WorldPose();
    if (FlipX)
        pose.Scale.x = -pose.Scale.x;

    // Size and offset are rounded apart from the position, so that a sprite keeps its pixels as it moves.
    const Rect local = Picture.Bounds();
    const Vec2 size = glm::round(local.Size() * glm::abs(pose.Scale) * view.PixelsPerUnit);
    const Vec2 corner = glm::round(pose.ApplyToVector(local.Center()) * view.PixelsPerUnit - size / 2.f);
    return Rect::FromSize(view.ToScreen(pose.Position) + corner, size);
}

void SpriteRenderer::Draw(DrawList& list, const WorldView& view) const {
    const Pose pose = Owner().WorldPose();
    list.Add({.Source = Picture.Source,
              .Region = Picture.Region,
              .Target = ScreenBounds(view),
              .Tint = (Lit ? Tint * view.Light.WithAlpha(1) : Tint).ToBytes(),
              .Rotation = pose.Rotation,
              .FlipX = FlipX != (pose.Scale.x < 0),
              .FlipY = pose.Scale.y < 0});
}

} // namespace Dovi::Engine
