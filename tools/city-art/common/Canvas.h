#pragma once

#include "common/Geometry.h"
#include "common/Palette.h"

#include <span>
#include <vector>

namespace Dovi::Art {

enum class Axis { Vertical, Horizontal };

/// `over` laid on `under`, by its alpha.
Pixel Blend(Pixel under, Pixel over);

/// A picture to draw on. Drawing blends by alpha, touches each pixel once and is clipped at the edges.
class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height, Pixel fill = Clear);

    int Width() const { return _width; }
    int Height() const { return _height; }
    Box Bounds() const { return {0, 0, _width, _height}; }
    std::span<const Pixel> Pixels() const { return _pixels; }
    /// The smallest box that holds everything drawn.
    Box DrawnBounds() const;

    /// Clear outside the picture.
    Pixel At(int x, int y) const { return Bounds().Contains({x, y}) ? _pixels[y * _width + x] : Clear; }
    /// Replaces the pixel without blending, so `Clear` erases.
    void Set(int x, int y, Pixel color);
    void Dot(int x, int y, Pixel color) { Set(x, y, Blend(At(x, y), color)); }

    void Fill(Box box, Pixel color);
    void Erase(Box box);
    /// The box's outermost pixels.
    void Frame(Box box, Pixel color);
    void RoundedFill(Box box, int radius, Pixel color);
    void HLine(int x, int y, int length, Pixel color) { Fill({x, y, length, 1}, color); }
    void VLine(int x, int y, int length, Pixel color) { Fill({x, y, 1, length}, color); }
    void Line(Point from, Point to, Pixel color, int thickness = 1);
    /// A curve pulled towards `control`: a sagging cable, a leaf's rib.
    void Curve(Point from, Point control, Point to, Pixel color, int thickness = 1);
    void Ellipse(Box box, Pixel color);
    void Ring(Box box, Pixel color, int thickness = 1);
    /// The points are pixel corners: {0,0} {4,0} {4,2} {0,2} fills what the box {0, 0, 4, 2} does.
    void Polygon(const std::vector<Point>& corners, Pixel color);

    /// Covers a share (0 to 1) of the box in an ordered pattern.
    void Dither(Box box, Pixel color, float coverage);
    /// Runs from one step of the ramp to another; see `Shade` for `softness`.
    void Gradient(Box box, const Ramp& ramp, float fromStep, float toStep, Axis axis = Axis::Vertical,
                  float softness = 0.5f);
    /// A pool of light or shade in flat bands, as strong as the colour's alpha in the middle.
    void Glow(Box box, Pixel color, int bands = 4);

    /// Blends `shader(x, y)` over every pixel of the box.
    template <class Shader>
    void Paint(Box box, Shader shader) {
        Filter(box, [&](int x, int y, Pixel under) { return Blend(under, shader(x, y)); });
    }

    /// Replaces every pixel of the box with `filter(x, y, pixel)`.
    template <class Function>
    void Filter(Box box, Function filter) {
        box = box.Intersect(Bounds());
        for (int y = box.Y; y < box.Bottom(); ++y)
            for (int x = box.X; x < box.Right(); ++x)
                Set(x, y, filter(x, y, At(x, y)));
    }

    void Blit(const Canvas& source, Point corner, float opacity = 1);
    /// Stands the source with the middle of its bottom edge at `foot`.
    void Stand(const Canvas& source, Point foot);
    /// Blits only onto what is already drawn: a pattern on a shape, a shadow on a wall.
    void BlitInside(const Canvas& source, Point corner = {});
    void Tile(const Canvas& source, Box box);

    /// Colours the clear pixels that touch a drawn one. A translucent shadow counts as clear.
    void Outline(Pixel color, bool corners = false);
    void Replace(Pixel from, Pixel to);
    void Replace(const Ramp& from, const Ramp& to);
    /// Moves everything drawn towards a colour: haze, dusk, a silhouette at 1.
    void Tint(Pixel color, float amount);
    void Multiply(Pixel color);

    Canvas Cropped(Box box) const;
    Canvas Padded(int margin) const { return Cropped(Bounds().Inset(-margin)); }
    /// A copy, one pixel larger on every side, with an outline.
    Canvas Outlined(Pixel color) const;
    Canvas FlippedX() const;
    Canvas FlippedY() const;
    /// A quarter turn clockwise.
    Canvas Turned() const;
    Canvas Scaled(int factor) const { return Resized(_width * factor, _height * factor); }
    Canvas Resized(int width, int height) const;

    bool operator==(const Canvas&) const = default;

private:
    void Trace(std::vector<Point> path, Pixel color, int thickness);

    int _width = 0, _height = 0;
    std::vector<Pixel> _pixels;
};

} // namespace Dovi::Art
