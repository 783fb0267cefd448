#pragma once

#include "common/Canvas.h"
#include "people/cel/Shape.h"

namespace Dovi::Art::People {

/// The five steps of a material's ramp.
enum class Tone { Line, Deep, Shade, Base, Light };

/// How a part takes the light from the top left, in pixels.
struct Form {
    /// The width of its shaded side and of its lit rim.
    int Shade = 4, Light = 2;
    /// How far its shadow falls on what lies behind it.
    int Cast = 3;
    bool Outlined = true;
};

inline constexpr Form Thin{.Shade = 1, .Light = 1, .Cast = 2};
inline constexpr Form Flat{.Shade = 0, .Light = 0, .Cast = 0};

/// A cel-shaded drawing, laid part by part from the back. Each pixel keeps its material and tone rather than a
/// colour, so a shadow stays on the ramp of whatever it falls on.
class Cel {
public:
    Cel(int width, int height);

    /// Moves all that is drawn from now on.
    void SetOrigin(Point origin) { _origin = origin; }

    Cel& Lay(const Shape& part, const Ramp& material, Form form = {});

    /// These touch only the part laid last, and never its outline.
    Cel& Mark(Tone tone, const Shape& shape);
    Cel& Shade(const Shape& shape);
    Cel& Light(const Shape& shape) { return Mark(Tone::Light, shape); }
    Cel& Crease(std::string_view path) { return Mark(Tone::Deep, Stroke(path)); }
    /// Shaded folds, each with a crease along its middle.
    Cel& Folds(std::string_view path, float width = 3);
    /// Another material under the same light: a print, a stripe, a blush.
    Cel& Print(const Shape& shape, const Ramp& material);

    /// Colours that light and shadow leave alone.
    Cel& Fill(const Shape& shape, Pixel color);
    Cel& Stamp(const Canvas& picture, Point corner);

    Canvas Picture() const;

private:
    struct Cell {
        Ramp Material;
        Tone Step = Tone::Base;
    };

    template <class Action>
    Cel& Each(const Shape& shape, Action action);
    void Darken(const Shape& shape);

    int _width, _height;
    Point _origin;
    std::vector<Cell> _cells;
    Shape _drawn, _part;
};

} // namespace Dovi::Art::People
