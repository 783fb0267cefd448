/*
 * Builds a shaded drawing on a grid of cells that hold a material and a tone, and works out
 * colours only in `Picture`. `Lay` puts down a part and remembers its inside, to which `Mark`,
 * `Shade`, `Folds` and `Print` are then confined. `Fill` and `Stamp` are not confined to it and
 * overwrite cells with a ramp of one colour, which looks the same in every tone.
 */
#include "people/cel/Cel.h"

namespace Dovi::Art::People {

namespace {

/// The silhouette is inked more heavily than the lines inside it, to stand clear of any backdrop.
constexpr float SilhouetteInk = 0.6f;

} // namespace

Cel::Cel(int width, int height) : _width(width), _height(height), _cells(std::size_t(width * height)) {}

template <class Action>
Cel& Cel::Each(const Shape& shape, Action action) {
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x)
            if (shape.Has(x - _origin.X, y - _origin.Y))
                action(_cells[y * _width + x]);
    return *this;
}

void Cel::Darken(const Shape& shape) {
    // Taking the lower tone means a shadow never brightens: `Light` drops to `Shade`, but `Deep`
    // and `Line` stay.
    Each(shape, [](Cell& cell) { cell.Step = std::min(cell.Step, Tone::Shade); });
}

Cel& Cel::Lay(const Shape& part, const Ramp& material, Form form) {
    // The shadow must fall before the part is laid, or it would darken the part itself.
    Darken(part.Moved(form.Cast / 2, form.Cast));
    Each(part, [&](Cell& cell) { cell = {material, Tone::Line}; });
    // `_drawn` is in canvas coordinates, as the origin may differ from part to part. `_part` is
    // relative to the origin, which must therefore stay put until the part's details are done.
    _drawn = _drawn | part.Moved(_origin.X, _origin.Y);
    _part = form.Outlined ? part.Shrunk() : part;
    // Subtracting a moved copy leaves a rim on the side it moved away from. By default the copy
    // moves by (1, 2) for the light at the top left and by (-4, -2) for the shade at the bottom
    // right. Shade comes second and wins where they overlap.
    return Mark(Tone::Base, _part)
        .Light(_part - _part.Moved((form.Light + 1) / 2, form.Light))
        .Shade(_part - _part.Moved(-form.Shade, -(form.Shade + 1) / 2));
}

Cel& Cel::Mark(Tone tone, const Shape& shape) {
    return Each(shape & _part, [tone](Cell& cell) { cell.Step = tone; });
}

Cel& Cel::Shade(const Shape& shape) {
    Darken(shape & _part);
    return *this;
}

Cel& Cel::Folds(std::string_view path, float width) {
    // The crease is drawn only where the sliver is wide enough to survive shrinking, so it stops
    // short of thin ends.
    return Shade(Sliver(path, width).Moved(0, 1) | Stroke(path))
        .Mark(Tone::Deep, Stroke(path) & Sliver(path, width).Shrunk());
}

Cel& Cel::Print(const Shape& shape, const Ramp& material) {
    return Each(shape & _part, [&](Cell& cell) { cell.Material = material; });
}

Cel& Cel::Fill(const Shape& shape, Pixel color) {
    return Each(shape, [color](Cell& cell) { cell = {Ramp{color}}; });
}

Cel& Cel::Stamp(const Canvas& picture, Point corner) {
    corner = corner + _origin;
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x)
            if (const Pixel color = picture.At(x - corner.X, y - corner.Y); color.A)
                _cells[y * _width + x] = {Ramp{color}};
    return *this;
}

Canvas Cel::Picture() const {
    // This is the edge of all laid parts together, so an outline that lies within another part
    // keeps its own material's darkest colour.
    const Shape silhouette = _drawn - _drawn.Shrunk();
    Canvas picture(_width, _height);
    picture.Paint(picture.Bounds(), [&](int x, int y) {
        const Cell& cell = _cells[y * _width + x];
        // A shadow can change the tone of an empty cell, so the missing material is what marks it
        // as clear.
        if (cell.Material.Size() == 0)
            return Clear;
        const Pixel color = cell.Material[int(cell.Step)];
        return cell.Step == Tone::Line && silhouette.Has(x, y) ? Mix(color, Ink, SilhouetteInk) : color;
    });
    return picture;
}

} // namespace Dovi::Art::People
