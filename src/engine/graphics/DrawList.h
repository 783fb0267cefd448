#pragma once

#include "engine/graphics/Sprite.h"

namespace Dovi::Engine {

/// A piece of a texture on a rectangle of whole screen pixels.
struct Quad {
    const Texture* Source = nullptr;
    PixelRect Region;
    Rect Target;
    Color32 Tint;

    /// Degrees counter-clockwise, around the target's centre.
    float Rotation = 0;
    bool FlipX = false, FlipY = false;
};

/// One frame's picture, back to front.
struct DrawList {
    Color Background = Colors::Black;
    std::vector<Quad> Quads;

    /// Snaps the quad to pixels, and drops it when it cannot be seen.
    void Add(Quad quad);
    void Fill(Rect target, Color color);
    void FillAround(Rect inner, Rect outer, Color color);
};

} // namespace Dovi::Engine
