#pragma once

#include "base/Math.h"
#include "common/Geometry.h"

#include <bitset>
#include <string_view>

namespace Dovi::Art::People {

/// A hard-edged set of pixels, cut out along curves.
///
/// A path is a run of commands with absolute coordinates: `M x y` starts a piece, `L x y` draws straight and
/// `Q cx cy x y` bends towards a control point.
class Shape {
public:
    /// Larger than any picture, so that a figure can run off its edge without being outlined there.
    static constexpr int Extent = 192;

    Shape() = default;
    /// What the path encloses. Implicit, since nearly every shape is written as one.
    Shape(const char* path);

    template <class Predicate>
    static Shape Where(Predicate inside) {
        Shape shape;
        for (int y = 0; y < Extent; ++y)
            for (int x = 0; x < Extent; ++x)
                shape._pixels[y * Extent + x] = inside(x, y);
        return shape;
    }

    bool Has(int x, int y) const { return x >= 0 && y >= 0 && x < Extent && y < Extent && _pixels[y * Extent + x]; }
    void Add(Point pixel);

    Shape Moved(int dx, int dy) const;
    /// Reflected in the upright line at `axis`.
    Shape Mirrored(int axis) const;
    /// Without its outermost pixels.
    Shape Shrunk() const;

    friend Shape operator|(Shape a, const Shape& b) { return a._pixels |= b._pixels, a; }
    friend Shape operator&(Shape a, const Shape& b) { return a._pixels &= b._pixels, a; }
    friend Shape operator-(Shape a, const Shape& b) { return a._pixels &= ~b._pixels, a; }

private:
    std::bitset<Extent * Extent> _pixels;
};

Shape Block(Box box);
Shape Oval(Box box);
/// A clean line, one pixel wide, along the path.
Shape Stroke(std::string_view path);
/// A round brush drawn along each piece of the path while its width changes: a limb, a brow, a fold.
Shape Taper(std::string_view path, float startWidth, float endWidth);
Shape Taper(Vec2 from, Vec2 to, float startWidth, float endWidth);
/// A fold of cloth or a lock of hair: pointed at both ends and `width` across in the middle.
Shape Sliver(std::string_view path, float width);

} // namespace Dovi::Art::People
