#pragma once

#include "base/Rect.h"
#include "engine/graphics/Texture.h"

namespace Dovi::Engine {

/// Pixels of a texture, from its top left.
struct PixelRect {
    int X = 0, Y = 0, Width = 0, Height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// A region of a texture with a size in the world. A small value: copy and compare it freely. Empty means none.
struct Sprite {
    const Texture* Source = nullptr;
    PixelRect Region;
    float PixelsPerUnit = 100;

    /// As fractions of the region from its bottom left.
    Vec2 Pivot{0.5f};

    /// Pixels on each side that nine-slicing does not stretch.
    int Border = 0;

    static Sprite Of(const Texture& texture, float pixelsPerUnit = 100, Vec2 pivot = Vec2(0.5f), int border = 0) {
        return {&texture, {0, 0, texture.Size().x, texture.Size().y}, pixelsPerUnit, pivot, border};
    }

    /// A region of this sprite, counted from its own top left.
    Sprite Crop(PixelRect part) const {
        Sprite cropped = *this;
        cropped.Region = {Region.X + part.X, Region.Y + part.Y, part.Width, part.Height};
        return cropped;
    }

    /// One cell of a sheet that is a regular grid; rows count from the top.
    Sprite Cell(Vec2i cellSize, int column, int row) const {
        return Crop({column * cellSize.x, row * cellSize.y, cellSize.x, cellSize.y});
    }

    Vec2 PixelSize() const { return Vec2(Region.Width, Region.Height); }
    float AspectRatio() const { return Region.Height > 0 ? float(Region.Width) / float(Region.Height) : 1; }

    /// In world units, around the pivot.
    Rect Bounds() const { return Rect::FromSize(-Pivot * PixelSize() / PixelsPerUnit, PixelSize() / PixelsPerUnit); }

    explicit operator bool() const { return Source != nullptr; }
    bool operator==(const Sprite&) const = default;
};

} // namespace Dovi::Engine
