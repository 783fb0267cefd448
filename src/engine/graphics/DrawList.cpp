/*
 * Turns quads and flat fills into one frame's list of pixel-aligned quads. Fills go through Add as
 * well, so they are rounded and dropped by the same rules.
 */
#include "engine/graphics/DrawList.h"

#include "engine/core/Screen.h"

namespace Dovi::Engine {

void DrawList::Add(Quad quad) {
    // Both edges are rounded, not the size, so neighbours that share an edge still meet. A quad
    // from 10.1 to 10.4 ends up with no width and is dropped below.
    quad.Target = {glm::floor(quad.Target.Min + 0.5f), glm::floor(quad.Target.Max + 0.5f)};
    const bool hasArea =
        quad.Target.Width() > 0 && quad.Target.Height() > 0 && quad.Region.Width > 0 && quad.Region.Height > 0;
    if (quad.Source && hasArea && quad.Tint.A > 0 && quad.Target.Overlaps({Vec2(0), Screen::Size()}))
        Quads.push_back(quad);
}

void DrawList::Fill(Rect target, Color color) {
    Add({&Texture::White(), {0, 0, 1, 1}, target, color.ToBytes()});
}

// The side strips take the full height and the other two only the width between them, so a
// translucent colour is not laid twice at the corners.
void DrawList::FillAround(Rect inner, Rect outer, Color color) {
    Fill({outer.Min.x, outer.Min.y, inner.Min.x, outer.Max.y}, color);
    Fill({inner.Max.x, outer.Min.y, outer.Max.x, outer.Max.y}, color);
    Fill({inner.Min.x, outer.Min.y, inner.Max.x, inner.Min.y}, color);
    Fill({inner.Min.x, inner.Max.y, inner.Max.x, outer.Max.y}, color);
}

} // namespace Dovi::Engine
