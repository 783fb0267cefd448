/*
 * Turns path text and boxes into sets of pixels. Flatten parses a path into closely spaced points,
 * which then feed one of three routines: Enclosed fills an outline, Brushed lays discs along a
 * line, and Stroke picks a chain of single pixels. Fills and brushes test pixel centres, at half
 * coordinates, while Stroke rounds to whole pixels.
 */
#include "people/cel/Shape.h"

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace Dovi::Art::People {

namespace {

using Polyline = std::vector<Vec2>;

constexpr float SamplesPerPixel = 3;

void Extend(Polyline& line, Vec2 control, Vec2 to) {
    // A copy, because push_back may reallocate and would leave a reference into the line dangling.
    const Vec2 from = line.back();
    // The way round by the control point is never shorter than the curve, so samples average a
    // third of a pixel apart or less. Legs of 4 and 4 pixels give 25 samples; the added 1 prevents
    // a division by zero when the points coincide.
    const int samples = 1 + int(SamplesPerPixel * (glm::distance(from, control) + glm::distance(control, to)));
    for (int i = 1; i <= samples; ++i) {
        const float t = float(i) / float(samples);
        line.push_back(from + (control - from) * (2 * t * (1 - t)) + (to - from) * (t * t));
    }
}

void Extend(Polyline& line, Vec2 to) {
    Extend(line, (line.back() + to) / 2.f, to);
}

std::vector<Polyline> Flatten(std::string_view path) {
    std::istringstream text{std::string(path)};
    const auto point = [&] {
        Vec2 read{0};
        if (!(text >> read.x >> read.y))
            throw std::invalid_argument("A coordinate is missing from the path " + text.str());
        return read;
    };

    std::vector<Polyline> pieces;
    for (char command = 0; text >> command;) {
        if (command == 'M') {
            pieces.push_back({point()});
        } else if (command == 'L' && !pieces.empty()) {
            Extend(pieces.back(), point());
        } else if (command == 'Q' && !pieces.empty()) {
            // Read in its own statement, since the order in which function arguments are evaluated
            // is not fixed.
            const Vec2 control = point();
            Extend(pieces.back(), control, point());
        } else {
            throw std::invalid_argument("A command is out of place in the path " + text.str());
        }
    }
    return pieces;
}

Shape Enclosed(const Polyline& outline) {
    std::vector<std::vector<float>> crossings(Shape::Extent);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        // The half-open test counts a vertex on the scan line once where the outline passes
        // through it, and skips level edges, which would divide by zero. An edge from (10, 0) to
        // (14, 8) crosses row 1 at 10 + 1.5 * 4 / 8 = 10.75, left of the centre of pixel 11 but
        // not of pixel 10.
        for (int y = 0; y < Shape::Extent; ++y)
            if (const float middle = float(y) + 0.5f; (a.y <= middle) != (b.y <= middle))
                crossings[y].push_back(a.x + (middle - a.y) * (b.x - a.x) / (b.y - a.y));
    }
    return Shape::Where([&](int x, int y) {
        // An odd number of crossings to the left means inside, so a piece that crosses itself can
        // get holes.
        return std::count_if(crossings[y].begin(), crossings[y].end(), [x](float at) { return at < x + 0.5f; }) % 2;
    });
}

template <class Width>
Shape Brushed(const std::vector<Polyline>& pieces, Width widthAt) {
    Shape shape;
    for (const Polyline& line : pieces)
        for (std::size_t i = 0; i < line.size(); ++i) {
            const float radius = widthAt(float(i) / float(line.size() - 1)) / 2;
            for (int y = int(line[i].y - radius) - 1; y <= line[i].y + radius; ++y)
                for (int x = int(line[i].x - radius) - 1; x <= line[i].x + radius; ++x)
                    if (glm::distance(Vec2(x, y) + 0.5f, line[i]) <= radius)
                        shape.Add({x, y});
        }
    return shape;
}

Shape Tapered(const std::vector<Polyline>& pieces, float startWidth, float endWidth) {
    return Brushed(pieces, [=](float t) { return startWidth + (endWidth - startWidth) * t; });
}

bool Touch(Point a, Point b) {
    return std::abs(a.X - b.X) <= 1 && std::abs(a.Y - b.Y) <= 1;
}

} // namespace

Shape::Shape(const char* path) {
    for (const Polyline& piece : Flatten(path))
        _pixels |= Enclosed(piece)._pixels;
}

void Shape::Add(Point pixel) {
    if (Box{0, 0, Extent, Extent}.Contains(pixel))
        _pixels.set(pixel.Y * Extent + pixel.X);
}

Shape Shape::Moved(int dx, int dy) const {
    return Where([&](int x, int y) { return Has(x - dx, y - dy); });
}

Shape Shape::Mirrored(int axis) const {
    // The axis lies between two pixels: for 64, columns 63 and 64 trade places.
    return Where([&](int x, int y) { return Has(2 * axis - 1 - x, y); });
}

Shape Shape::Shrunk() const {
    return *this & Moved(1, 0) & Moved(-1, 0) & Moved(0, 1) & Moved(0, -1);
}

Shape Block(Box box) {
    return Shape::Where([box](int x, int y) { return box.Contains({x, y}); });
}

Shape Oval(Box box) {
    const Vec2 radii = Vec2(box.W, box.H) / 2.f, center = Vec2(box.X, box.Y) + radii;
    return Shape::Where([&](int x, int y) { return glm::length((Vec2(x, y) + 0.5f - center) / radii) <= 1; });
}

Shape Stroke(std::string_view path) {
    Shape shape;
    for (const Polyline& line : Flatten(path)) {
        std::vector<Point> pixels;
        for (Vec2 sample : line) {
            const Point next{int(std::floor(sample.x + 0.5f)), int(std::floor(sample.y + 0.5f))};
            // Drops a corner whose neighbours already touch diagonally: (0, 0), (1, 0), (1, 1)
            // loses (1, 0). A repeated sample may be popped here too, and is then pushed back just
            // below.
            if (pixels.size() > 1 && Touch(pixels[pixels.size() - 2], next))
                pixels.pop_back();
            if (pixels.empty() || next != pixels.back())
                pixels.push_back(next);
        }
        for (Point pixel : pixels)
            shape.Add(pixel);
    }
    return shape;
}

Shape Taper(std::string_view path, float startWidth, float endWidth) {
    return Tapered(Flatten(path), startWidth, endWidth);
}

Shape Taper(Vec2 from, Vec2 to, float startWidth, float endWidth) {
    Polyline line{from};
    Extend(line, to);
    return Tapered({line}, startWidth, endWidth);
}

Shape Sliver(std::string_view path, float width) {
    // The parabola is 0 at both ends and 1 halfway, so a width of 4 has shrunk to 3 at t = 0.25.
    // The stroke keeps the line whole where the brush is too thin to reach a pixel centre.
    return Stroke(path) | Brushed(Flatten(path), [=](float t) { return width * 4 * t * (1 - t); });
}

} // namespace Dovi::Art::People
