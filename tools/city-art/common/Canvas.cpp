/*
 * Implements the pixel canvas: shapes, gradients, copying, recolouring and resampling. Nearly all
 * drawing goes through Paint, which blends a shader's colour over each pixel of a clipped box, so
 * a shader returns Clear to leave a pixel alone. Filter lies beneath Paint and replaces without
 * blending, which erasing, recolouring and making transformed copies rely on. Lines and curves
 * first collect their points and then pass them to Trace, so that translucent strokes stay even.
 * Reads outside the picture give Clear and writes there are dropped, so callers needn't clip.
 */
#include "common/Canvas.h"

#include "common/Dither.h"

#include <cmath>
#include <tuple>

namespace Dovi::Art {

namespace {

// Pixels fainter than this count as empty for Outline and BlitInside.
constexpr int SolidAlpha = 128;

/// The squared distance from the middle of the ellipse in `box`, which is 1 at its edge.
float EllipseDistance(Box box, int x, int y) {
    // Measures from pixel centres in doubled units, which keeps even widths symmetrical: width 4
    // gives -0.75, -0.25, 0.25 and 0.75. The box must not be empty, as its sides are divisors.
    const float across = float(2 * (x - box.X) + 1 - box.W) / float(box.W);
    const float down = float(2 * (y - box.Y) + 1 - box.H) / float(box.H);
    return across * across + down * down;
}

bool InEllipse(Box box, int x, int y) {
    return !box.Empty() && EllipseDistance(box, x, y) <= 1;
}

Point Rounded(float x, float y) {
    // Uses floor because a cast cuts towards zero: -0.7 has to become -1, not 0.
    return {int(std::floor(x + 0.5f)), int(std::floor(y + 0.5f))};
}

int Steps(Point from, Point to) {
    return std::max(std::abs(to.X - from.X), std::abs(to.Y - from.Y));
}

template <class Source>
Canvas Sampled(int width, int height, Source source) {
    Canvas result(width, height);
    // Filter rather than Paint, so translucent pixels are copied unchanged.
    result.Filter(result.Bounds(), [&](int x, int y, Pixel) { return source(x, y); });
    return result;
}

} // namespace

Pixel Blend(Pixel under, Pixel over) {
    if (over.A == 0)
        return under;
    if (over.A == 255 || under.A == 0)
        return over;
    // Colours aren't premultiplied, so each is weighted by the alpha it adds. With 200 at alpha
    // 128 over an opaque 100, the weights are 32640 and 32385 and the result is 150. The returns
    // above also keep `total` from being zero.
    const int top = over.A * 255, bottom = under.A * (255 - over.A), total = top + bottom;
    const auto mix = [&](int below, int above) {
        return std::uint8_t((above * top + below * bottom + total / 2) / total);
    };
    return {mix(under.R, over.R), mix(under.G, over.G), mix(under.B, over.B), std::uint8_t((total + 127) / 255)};
}

Canvas::Canvas(int width, int height, Pixel fill)
    : _width(width), _height(height), _pixels(std::size_t(width) * std::size_t(height), fill) {}

Box Canvas::DrawnBounds() const {
    // Starts inside out, so a `high` still at -1 means that nothing was drawn.
    Point low{_width, _height}, high{-1, -1};
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x)
            if (At(x, y).A) {
                low = {std::min(low.X, x), std::min(low.Y, y)};
                high = {std::max(high.X, x), std::max(high.Y, y)};
            }
    return high.X < 0 ? Box{} : Box{low.X, low.Y, high.X - low.X + 1, high.Y - low.Y + 1};
}

void Canvas::Set(int x, int y, Pixel color) {
    if (Bounds().Contains({x, y}))
        _pixels[y * _width + x] = color.A ? color : Clear;
}

void Canvas::Fill(Box box, Pixel color) {
    Paint(box, [&](int, int) { return color; });
}

void Canvas::Erase(Box box) {
    Filter(box, [](int, int, Pixel) { return Clear; });
}

void Canvas::Frame(Box box, Pixel color) {
    Paint(box, [&](int x, int y) { return box.Inset(1).Contains({x, y}) ? Clear : color; });
}

void Canvas::RoundedFill(Box box, int radius, Pixel color) {
    Paint(box, [&](int x, int y) {
        const int across = radius - std::min(x - box.X, box.Right() - 1 - x);
        const int down = radius - std::min(y - box.Y, box.Bottom() - 1 - y);
        // Only in a corner's square are both distances positive. Radius 2 has the limit 5: the
        // corner pixel, at 4 + 4, is cut, and its neighbour, at 1 + 4, stays.
        return across > 0 && down > 0 && across * across + down * down > radius * (radius + 1) - 1 ? Clear : color;
    });
}

void Canvas::Trace(std::vector<Point> path, Pixel color, int thickness) {
    std::vector<Point> covered;
    // Division cuts towards zero, so thickness 3 spans -1 to 1, while 2 spans -1 to 0 and leans up
    // and left.
    const Box brush{-thickness / 2, -thickness / 2, thickness, thickness};
    for (Point point : path)
        for (int y = brush.Y; y < brush.Bottom(); ++y)
            for (int x = brush.X; x < brush.Right(); ++x)
                if (InEllipse(brush, x, y))
                    covered.push_back(point + Point{x, y});
    // Stamps overlap along the path. Sorting puts equal points side by side for `unique`, so each
    // pixel is blended once and a translucent stroke doesn't darken.
    std::sort(covered.begin(), covered.end(), [](Point a, Point b) { return std::tie(a.Y, a.X) < std::tie(b.Y, b.X); });
    covered.erase(std::unique(covered.begin(), covered.end()), covered.end());
    for (Point point : covered)
        Dot(point.X, point.Y, color);
}

void Canvas::Line(Point from, Point to, Pixel color, int thickness) {
    // At least 1, since a line from a point to itself would divide by zero.
    const int steps = std::max(Steps(from, to), 1);
    std::vector<Point> path;
    for (int i = 0; i <= steps; ++i)
        path.push_back(from + Rounded(float((to.X - from.X) * i) / steps, float((to.Y - from.Y) * i) / steps));
    Trace(std::move(path), color, thickness);
}

void Canvas::Curve(Point from, Point control, Point to, Pixel color, int thickness) {
    // The curve is no longer than the way through its control point, so this many samples leave no
    // gaps.
    const int steps = 2 * (Steps(from, control) + Steps(control, to)) + 1;
    std::vector<Point> path{from};
    for (int i = 1; i <= steps; ++i) {
        const float t = float(i) / steps, a = (1 - t) * (1 - t), b = 2 * t * (1 - t), c = t * t;
        const Point next = Rounded(a * from.X + b * control.X + c * to.X, a * from.Y + b * control.Y + c * to.Y);
        // A pixel in the elbow of a diagonal step would make the line look twice as thick there.
        if (path.size() > 1 && Steps(path[path.size() - 2], next) <= 1)
            path.pop_back();
        if (next != path.back())
            path.push_back(next);
    }
    Trace(std::move(path), color, thickness);
}

void Canvas::Ellipse(Box box, Pixel color) {
    Paint(box, [&](int x, int y) { return InEllipse(box, x, y) ? color : Clear; });
}

void Canvas::Ring(Box box, Pixel color, int thickness) {
    Paint(box, [&](int x, int y) {
        // A pixel is inside when its four neighbours all lie in the inset ellipse. At thickness 1
        // the inset is zero, so the ring is the ellipse's own rim.
        const bool deep =
            InEllipse(box.Inset(thickness - 1), x - 1, y) && InEllipse(box.Inset(thickness - 1), x + 1, y) &&
            InEllipse(box.Inset(thickness - 1), x, y - 1) && InEllipse(box.Inset(thickness - 1), x, y + 1);
        return InEllipse(box, x, y) && !deep ? color : Clear;
    });
}

void Canvas::Polygon(const std::vector<Point>& corners, Pixel color) {
    std::vector<int> crossings;
    for (int y = 0; y < _height; ++y) {
        crossings.clear();
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Point a = corners[i], b = corners[(i + 1) % corners.size()];
            // Counts a corner shared by two edges once, and skips level edges, which would divide
            // by zero. Crossings therefore come in pairs, and where the polygon overlaps itself an
            // even number of layers leaves a hole.
            if ((a.Y <= y) != (b.Y <= y))
                crossings.push_back(Rounded(a.X + (y + 0.5f - a.Y) * (b.X - a.X) / (b.Y - a.Y), 0).X);
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2)
            HLine(crossings[i], y, crossings[i + 1] - crossings[i], color);
    }
}

void Canvas::Dither(Box box, Pixel color, float coverage) {
    Paint(box, [&](int x, int y) { return Dithered(x, y, coverage) ? color : Clear; });
}

void Canvas::Gradient(Box box, const Ramp& ramp, float fromStep, float toStep, Axis axis, float softness) {
    Paint(box, [&](int x, int y) {
        // Taken at pixel centres, so a box 4 high gives 0.125, 0.375, 0.625 and 0.875.
        const float t = axis == Axis::Vertical ? (y - box.Y + 0.5f) / box.H : (x - box.X + 0.5f) / box.W;
        return Shade(ramp, fromStep + (toStep - fromStep) * t, x, y, softness);
    });
}

void Canvas::Glow(Box box, Pixel color, int bands) {
    Paint(box, [&](int x, int y) {
        const float strength = std::max(1 - std::sqrt(EllipseDistance(box, x, y)), 0.f);
        // Rounds up to whole bands: with 4 bands, a strength of 0.3 becomes 2 of 4, half the
        // colour's alpha. Outside the ellipse it is 0.
        return color.WithAlpha(std::uint8_t(color.A * int(std::ceil(strength * bands)) / bands));
    });
}

void Canvas::Blit(const Canvas& source, Point corner, float opacity) {
    Paint(source.Bounds().Moved(corner.X, corner.Y), [&](int x, int y) {
        const Pixel pixel = source.At(x - corner.X, y - corner.Y);
        return pixel.WithAlpha(std::uint8_t(pixel.A * opacity + 0.5f));
    });
}

void Canvas::Stand(const Canvas& source, Point foot) {
    // The source's last row lands just above `foot.Y`.
    Blit(source, foot - Point{source._width / 2, source._height});
}

void Canvas::BlitInside(const Canvas& source, Point corner) {
    Paint(source.Bounds().Moved(corner.X, corner.Y),
          [&](int x, int y) { return At(x, y).A >= SolidAlpha ? source.At(x - corner.X, y - corner.Y) : Clear; });
}

void Canvas::Tile(const Canvas& source, Box box) {
    // Repeats from the box's corner, not the canvas's, so moving the box moves the pattern. The
    // source must not be empty.
    Paint(box, [&](int x, int y) { return source.At((x - box.X) % source._width, (y - box.Y) % source._height); });
}

void Canvas::Outline(Pixel color, bool corners) {
    // A copy, because Paint changes pixels as it scans; fresh outline would otherwise count as
    // solid and spread right and down.
    const Canvas shape = *this;
    const auto solid = [&](int x, int y) { return shape.At(x, y).A >= SolidAlpha; };
    Paint(Bounds(), [&](int x, int y) {
        const bool beside = solid(x - 1, y) || solid(x + 1, y) || solid(x, y - 1) || solid(x, y + 1);
        const bool aslant = solid(x - 1, y - 1) || solid(x + 1, y - 1) || solid(x - 1, y + 1) || solid(x + 1, y + 1);
        return !solid(x, y) && (beside || (corners && aslant)) ? color : Clear;
    });
}

void Canvas::Replace(Pixel from, Pixel to) {
    Replace(Ramp{from}, Ramp{to});
}

void Canvas::Replace(const Ramp& from, const Ramp& to) {
    Filter(Bounds(), [&](int, int, Pixel pixel) {
        // Stops at the first match, so two colours can be swapped in one call. `to` needs at least
        // as many steps as `from`, and alpha must match too.
        for (int step = 0; step < from.Size(); ++step)
            if (pixel == from[step])
                return to[step];
        return pixel;
    });
}

void Canvas::Tint(Pixel color, float amount) {
    // Gives the colour the pixel's own alpha, so clear pixels stay clear.
    Filter(Bounds(), [&](int, int, Pixel pixel) { return Mix(pixel, color.WithAlpha(pixel.A), amount); });
}

void Canvas::Multiply(Pixel color) {
    Filter(Bounds(), [&](int, int, Pixel pixel) { return (Color(pixel) * Color(color)).ToBytes(); });
}

Canvas Canvas::Cropped(Box box) const {
    // The box may reach beyond the picture, where it reads Clear; Padded depends on this.
    return Sampled(box.W, box.H, [&](int x, int y) { return At(box.X + x, box.Y + y); });
}

Canvas Canvas::Outlined(Pixel color) const {
    // Padding comes first, to give a shape that touches the edge room for its line.
    Canvas result = Padded(1);
    result.Outline(color);
    return result;
}

Canvas Canvas::FlippedX() const {
    return Sampled(_width, _height, [&](int x, int y) { return At(_width - 1 - x, y); });
}

Canvas Canvas::FlippedY() const {
    return Sampled(_width, _height, [&](int x, int y) { return At(x, _height - 1 - y); });
}

Canvas Canvas::Turned() const {
    // Width and height change places, and the old bottom left pixel becomes the top left.
    return Sampled(_height, _width, [&](int x, int y) { return At(y, _height - 1 - x); });
}

Canvas Canvas::Resized(int width, int height) const {
    return Sampled(width, height, [&](int x, int y) {
        // Takes the source pixel under each new pixel's centre, so no colours are mixed. From
        // width 4 to 2 it picks columns 1 and 3.
        return At((2 * x + 1) * _width / (2 * width), (2 * y + 1) * _height / (2 * height));
    });
}

} // namespace Dovi::Art
