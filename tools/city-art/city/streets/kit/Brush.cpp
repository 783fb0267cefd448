/*
 * Shades simple solids from a five-step Ramp, then finishes whole Props with a ground shadow or a
 * mirror image. The solids layer darker and lighter fills over each other so that light seems to
 * come from the top left. Darken and Shine read pixels that are already there, so they must follow
 * the drawing they act on.
 */
#include "city/streets/kit/Brush.h"

namespace Dovi::Art::City::Outdoor {

void Slab(Canvas& canvas, Box box, const Ramp& ramp) {
    const Box face = box.Inset(1);
    canvas.Fill(box, ramp[Edge]);
    canvas.Fill(face, ramp[Dim]);
    // Stops one column and one row short, which leaves the Dim fill beneath showing as the shaded
    // right and bottom edges. The max keeps one row when the slab is only 3 high.
    canvas.Fill({face.X, face.Y, face.W - 1, std::max(face.H - 1, 1)}, ramp[Base]);
    canvas.HLine(face.X, face.Y, face.W - 1, ramp[Bright]);
}

void Post(Canvas& canvas, Box box, const Ramp& ramp) {
    canvas.Fill(box, ramp[Base]);
    // A post 6 wide comes out as Deep, Bright, Base, Dim, Dim, Edge; one 3 wide as Base, Dim,
    // Edge.
    canvas.Fill({box.Right() - 1 - box.W / 3, box.Y, box.W / 3, box.H}, ramp[Dim]);
    canvas.VLine(box.Right() - 1, box.Y, box.H, ramp[Edge]);
    if (box.W > 3) {
        canvas.VLine(box.X, box.Y, box.H, ramp[Deep]);
        canvas.VLine(box.X + 1, box.Y, box.H, ramp[Bright]);
    }
}

void Ball(Canvas& canvas, Box box, const Ramp& ramp) {
    const Box inner = box.Inset(1);
    canvas.Ellipse(box, ramp[Edge]);
    canvas.Ellipse(inner, ramp[Dim]);
    canvas.Ellipse({inner.X, inner.Y, inner.W * 5 / 6, inner.H * 5 / 6}, ramp[Base]);
    canvas.Ellipse({inner.X + inner.W / 5, inner.Y + inner.H / 6, inner.W / 3, inner.H / 3}, ramp[Bright]);
}

void Wheel(Canvas& canvas, Box box) {
    const Point hub = box.Center();
    const Box rim = box.Inset(2);
    canvas.Line({rim.X, hub.Y}, {rim.Right() - 1, hub.Y}, Stone[3]);
    canvas.Line({hub.X, rim.Y}, {hub.X, rim.Bottom() - 1}, Stone[3]);
    const int reach = box.W / 4;
    canvas.Line(hub - Point{reach, reach}, hub + Point{reach, reach}, Stone[2]);
    canvas.Line(hub - Point{reach, -reach}, hub + Point{reach, -reach}, Stone[2]);
    canvas.Ring(box.Inset(1), Stone[3], 2);
    canvas.Ring(box, Ink, 2);
    canvas.Dot(hub.X, hub.Y, Ink);
}

void Darken(Canvas& canvas, Box box) {
    // Pixels that are clear or partly clear stay as they are, so a shadow never widens the outline
    // of the thing it falls on.
    canvas.Filter(box, [](int, int, Pixel under) { return under.A == 255 ? Blend(under, CastShadow) : under; });
}

void Shine(Prop& prop, Box box) {
    // Copies Day as it is at this moment; anything drawn on Day later won't show in the glow.
    prop.Lit.Paint(box, [&](int x, int y) {
        const Pixel day = prop.Day.At(x, y);
        const Color warmed = Color(day) * Color(1.22f, 1.06f, 0.78f);
        return day.A == 255 ? warmed.ToBytes() : Clear;
    });
}

Canvas Painted(std::string_view rows, const Ramp& paint) {
    return Sheet(rows, Legend().With("01234", paint));
}

Prop Grounded(const Prop& prop) {
    constexpr int Margin = 3, Drop = 2;
    const int depth = std::clamp(prop.Width() / 4, 4, 10);
    Prop result(prop.Width() + 2 * Margin, prop.Height() + Drop);
    // A prop 24 wide gets a shadow 6 deep on a canvas 30 wide, reaching 3 pixels past its right
    // side and 2 below its foot. The prop itself moves 3 to the right.
    result.Day.RoundedFill({Margin, result.Height() - depth, prop.Width() + Margin, depth}, depth / 2, CastShadow);
    result.Blit(prop, {Margin, 0});
    return result;
}

Prop Mirrored(Prop prop) {
    // All three layers turn together to stay aligned. Mirroring a grounded prop also throws its
    // shadow to the left.
    for (Canvas* layer : {&prop.Day, &prop.Closed, &prop.Lit})
        *layer = layer->FlippedX();
    return prop;
}

} // namespace Dovi::Art::City::Outdoor
