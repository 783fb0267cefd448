/*
 * Draws a picture as one quad, or as nine when it has a border and is not rotated. Draw makes that
 * choice from the resolved layout, and DrawSliced snaps its target to whole screen pixels first.
 */
#include "engine/ui/Image.h"

#include "engine/ui/Layout.h"

namespace Dovi::Engine {
namespace {

constexpr float ReferencePixelsPerUnit = 100;

void DrawSliced(DrawList& list, const Sprite& sprite, Rect target, float scale, Color32 color) {
    // A whole number of screen pixels for each of the sprite's keeps a frame's lines even at every resolution.
    const float pixel = std::max(1.f, std::round(scale * ReferencePixelsPerUnit / sprite.PixelsPerUnit));
    target = {glm::round(target.Min), glm::round(target.Max)};
    // A border of 8 at 3 screen pixels each takes 24, but never more than half the target, so
    // opposite borders cannot cross.
    const Vec2 edge = glm::min(Vec2(pixel * float(sprite.Border)), glm::floor(target.Size() / 2.f));

    const PixelRect& region = sprite.Region;
    const float xs[] = {target.Min.x, target.Min.x + edge.x, target.Max.x - edge.x, target.Max.x};
    // Runs from the top down, as the rows of the region do, which is why a row's lower edge is
    // ys[row + 1].
    const float ys[] = {target.Max.y, target.Max.y - edge.y, target.Min.y + edge.y, target.Min.y};
    const int us[] = {0, sprite.Border, region.Width - sprite.Border, region.Width};
    const int vs[] = {0, sprite.Border, region.Height - sprite.Border, region.Height};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            list.Add({sprite.Source,
                      {region.X + us[column], region.Y + vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]},
                      {xs[column], ys[row + 1], xs[column + 1], ys[row]},
                      color});
}

} // namespace

void Image::Draw(DrawList& list, const RectTransform::Layout& layout, Color color) const {
    const Pose& pose = layout.ToScreen;
    Rect target = layout.ScreenRect();
    if (Picture.Border > 0 && pose.Rotation == 0)
        return DrawSliced(list, Picture, target, std::abs(pose.Scale.y), color.ToBytes());

    // Without a picture, the tint over plain white gives the flat colour.
    const Sprite shown = Picture ? Picture : Sprite::Of(Texture::White());
    if (Picture && PreserveAspect)
        target = Rect::FromCenter(target.Center(),
                                  FitRatio(target.Size(), Picture.AspectRatio(), AspectFitter::Mode::FitInParent));
    // The target was sized with the absolute scale, so mirroring has to be passed on as flips.
    list.Add({shown.Source, shown.Region, target, color.ToBytes(), pose.Rotation, pose.Scale.x < 0, pose.Scale.y < 0});
}

} // namespace Dovi::Engine
