#pragma once

#include "common/Canvas.h"

namespace Dovi::Art::City {

/// Something that stands in a place. Its three layers are the same size; only outdoor props use the last two.
struct Prop {
    Prop(Canvas day) : Day(std::move(day)), Closed(Day.Width(), Day.Height()), Lit(Day.Width(), Day.Height()) {}
    Prop(int width, int height) : Prop(Canvas(width, height)) {}

    int Width() const { return Day.Width(); }
    int Height() const { return Day.Height(); }

    /// Lays another prop on this one, hiding the shutters and lights it covers.
    void Blit(const Prop& other, Point corner);
    /// Blits with the middle of the other's bottom edge at `foot`.
    void Stand(const Prop& other, Point foot) { Blit(other, foot - Point{other.Width() / 2, other.Height()}); }

    Canvas Day;
    /// Laid over `Day` at night: shutters and tarpaulins.
    Canvas Closed;
    /// What shines at night, in the colours it keeps: windows, bulbs and light boxes.
    Canvas Lit;
};

} // namespace Dovi::Art::City
