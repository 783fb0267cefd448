/*
 * Draws roofs and awnings over a building that is already on the canvas. Each shape is built on a
 * canvas of its own, the size of its box, so that its outline follows the roof alone, and is then
 * laid at the box's corner. Shadows are cast straight onto the target, so the walls below have to
 * be painted first. The tiled roofs share one tile surface and tint it per slope, with light from
 * the left; the joglo is two hip roofs, one above the other.
 */
#include "city/streets/kit/Roofs.h"

#include "city/streets/kit/Surfaces.h"

namespace Dovi::Art::City::Outdoor {
namespace {

/// Lays a finished roof on its building, with the shadow of its eave.
void Raise(Canvas& canvas, const Canvas& roof, Box box) {
    // The two passes overlap: the first 2 rows under the eave are darkened twice and the next 3
    // once.
    Darken(canvas, {box.X, box.Bottom(), box.W, 5});
    Darken(canvas, {box.X, box.Bottom(), box.W, 2});
    canvas.Blit(roof, box.Corner());
}

Surface Toned(Surface surface, Pixel light) {
    // Captures by copy, because the returned surface outlives this call.
    return [=](int x, int y) { return Blend(surface(x, y), light); };
}

constexpr Pixel Sunlight = Hex(0xffe0a0, 60);

void RidgeCaps(Canvas& roof, Point from, Point to, const Ramp& tiles) {
    roof.Line(from + Point{0, 2}, to + Point{0, 2}, tiles[Deep]);
    roof.Line(from + Point{0, 1}, to + Point{0, 1}, tiles[Base]);
    roof.Line(from, to, tiles[Bright]);
}

} // namespace

void HipRoof(Canvas& canvas, Box box, const Ramp& tiles, int hip) {
    Canvas roof(box.W, box.H);
    // The far corners of the hip ends lie two fifths of the way down from ridge to eave: a box 40
    // high has its eave at 37 and `back` at 16.
    const int left = 1, right = box.W - 1, ridge = 3, eave = box.H - 3, back = ridge + (eave - ridge) * 2 / 5;
    const Surface surface = RoofTiles(tiles);
    Cover(roof, {{left, eave}, {left + 2, back}, {hip, ridge}, {hip, eave}}, Toned(surface, Sunlight));
    Cover(roof, {{right, eave}, {right - 2, back}, {box.W - hip, ridge}, {box.W - hip, eave}},
          Toned(surface, CastShadow.WithAlpha(120)));
    // The front slope comes last and covers the inner part of both ends, leaving a lit sliver on
    // the left and a shaded one on the right. There is a ridge only while `hip` is less than half
    // the width.
    Cover(roof, {{left, eave}, {hip, ridge}, {box.W - hip, ridge}, {right, eave}}, surface);
    RidgeCaps(roof, {left, eave - 2}, {hip, ridge}, tiles);
    RidgeCaps(roof, {right - 1, eave - 2}, {box.W - hip - 1, ridge}, tiles);
    RidgeCaps(roof, {hip, ridge}, {box.W - hip - 1, ridge}, tiles);
    for (int end : {hip - 1, box.W - hip - 1})
        roof.Fill({end, 1, 2, 3}, tiles[Bright]);
    roof.HLine(left, eave, right - left, tiles[Edge]);
    roof.HLine(left, eave + 1, right - left, Whitewash[Dim]);
    roof.Outline(tiles[Edge]);
    Raise(canvas, roof, box);
}

void JogloRoof(Canvas& canvas, Box box, const Ramp& tiles) {
    const int skirt = box.H / 2, inset = box.W / 4;
    HipRoof(canvas, {box.X, box.Bottom() - skirt, box.W, skirt}, tiles, inset);
    // The crown comes second, so that its eave shades the skirt, which it overlaps by 7 rows. A
    // box of 80 by 40 gets a skirt 20 high and a crown of 46 by 27.
    HipRoof(canvas, {box.X + inset - 3, box.Y, box.W - 2 * inset + 6, box.H - skirt + 7}, tiles, box.W / 7);
}

void GableRoof(Canvas& canvas, Box box, const Ramp& tiles, const Ramp& wall, int depth) {
    Canvas roof(box.W, box.H);
    const int middle = box.W / 2, eave = box.H - 4, apex = depth + 1;
    // Swapping x and y turns the tiles a quarter, to suit slopes that fall to the sides.
    const Surface surface = [tiled = RoofTiles(tiles)](int x, int y) { return tiled(y, x); };
    Cover(roof, {{1, eave}, {1, eave - depth}, {middle, 1}, {middle, apex}}, Toned(surface, Sunlight));
    Cover(roof, {{box.W - 1, eave}, {box.W - 1, eave - depth}, {middle, 1}, {middle, apex}},
          Toned(surface, CastShadow));
    roof.Fill({middle - 1, 1, 2, depth}, tiles[Bright]);
    // Each verge is three lines, a dark edge over two pale ones, and the left verge is brighter
    // than the right.
    for (int end : {1, box.W - 2})
        for (int row = 0; row < 3; ++row)
            roof.Line({end, eave + row}, {middle - (end == 1), apex + row},
                      row == 0 ? tiles[Edge] : Whitewash[end == 1 ? Bright : Dim]);
    roof.Outline(tiles[Edge]);

    const int overhang = 5;
    const auto gable = [&](int drop, const Surface& face) {
        Cover(canvas,
              {{box.X + overhang + drop, box.Bottom() + 1},
               {box.X + overhang + drop, box.Y + eave},
               {box.X + middle, box.Y + apex + drop},
               {box.Right() - overhang - drop / 2, box.Y + eave},
               {box.Right() - overhang - drop / 2, box.Bottom() + 1}},
              face);
    };
    // The shaded wall is painted whole and the plain one inside it, so a band of shadow remains
    // under the verges. The roof then covers their upper edges.
    gable(0, Toned(Stucco(wall), CastShadow));
    gable(9, Stucco(wall));
    canvas.Blit(roof, box.Corner());
}

void ZincRoof(Canvas& canvas, Box box, const Ramp& sheet) {
    Canvas roof(box.W, box.H);
    const Surface surface = Corrugated(sheet);
    Cover(roof, {{1, box.H - 1}, {4, 1}, {box.W - 4, 1}, {box.W - 1, box.H - 1}},
          [&](int x, int y) { return surface(x + box.X + box.W, y + box.Y); });
    roof.HLine(4, 1, box.W - 8, sheet[Bright]);
    Darken(roof, {0, 2, box.W, 1});
    Darken(roof, {0, box.H - 2, box.W, 1});
    roof.Outline(sheet[Edge]);
    Raise(canvas, roof, box);
}

void FlatRoof(Canvas& canvas, Box box, const Ramp& parapet) {
    Canvas roof(box.W, box.H);
    Slab(roof, roof.Bounds(), parapet);
    roof.Paint({3, 3, box.W - 6, box.H - 7}, Stucco(Concrete));
    // The parapet's shadow falls inside, along the top and the left.
    Darken(roof, {3, 3, box.W - 6, 2});
    Darken(roof, {3, 5, 2, box.H - 9});
    roof.HLine(1, box.H - 4, box.W - 3, parapet[Bright]);
    Raise(canvas, roof, box);
}

void Awning(Canvas& canvas, Box box, const Ramp& first, const Ramp& second) {
    constexpr int Stripe = 6, Hem = 5;
    Canvas cloth(box.W, box.H);
    cloth.Paint(cloth.Bounds().Inset(1), [&](int x, int y) {
        // The sides slant out to full width at the hem: a cloth 21 high is drawn in by 7 pixels at
        // its top row.
        const int slope = std::max(box.H - Hem - y, 0) / 2, along = (x - 1) % Stripe;
        // Dropping the corners of each stripe in the last row makes the scallops.
        const bool notch = y == box.H - 2 && (along == 0 || along == Stripe - 1);
        if (x <= slope || x >= box.W - 1 - slope || notch)
            return Clear;
        const Ramp& ramp = (x - 1) / Stripe % 2 ? second : first;
        return ramp[y == box.H - Hem ? Bright : y > box.H - Hem || y == 1 ? Dim : Base];
    });
    cloth.Outline(first[Edge]);
    // Begins 2 rows above the hem's end, so the shadow also shows through the notches; the cloth
    // has to be laid after it.
    Darken(canvas, {box.X + 1, box.Bottom() - 2, box.W - 1, 6});
    canvas.Blit(cloth, box.Corner());
}

} // namespace Dovi::Art::City::Outdoor
