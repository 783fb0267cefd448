#include "city/streets/kit/Street.h"

namespace Dovi::Art::City::Outdoor {
namespace {

constexpr int KerbHeight = 5;
constexpr Pixel RoadPaint = Hex(0xe4dccc), TarSeam = Hex(0x57525f);

void LayKerb(Canvas& ground, int top) {
    ground.Paint({0, top, ground.Width(), KerbHeight}, [&](int x, int y) {
        const Ramp& paint = x / 14 % 2 ? Iron : Whitewash;
        const bool chipped = Noise(x, y, 3, 5) > 0.85f;
        return (chipped ? Concrete : paint)[y - top < 2 ? Base : y - top < KerbHeight - 1 ? Dim : Deep];
    });
}

void WornPaint(Canvas& ground, Box box) {
    ground.Paint(box, [](int x, int y) { return Noise(x, y * 2, 4, 6) > 0.8f ? RoadPaint.WithAlpha(110) : RoadPaint; });
}

void Crack(Canvas& ground, Point from, Random& random) {
    for (int piece = 0; piece < 4; ++piece) {
        const Point to = from + Point{random.Between(2, 6), random.Between(-2, 2)};
        ground.Line(from, to, TarSeam);
        from = to;
    }
}

void Manhole(Canvas& ground, Point at) {
    ground.Ellipse({at.X, at.Y + 1, 18, 9}, Stone[2]);
    ground.Ellipse({at.X, at.Y, 18, 9}, Stone[0]);
    ground.Ellipse({at.X + 1, at.Y + 1, 16, 7}, Stone[1]);
    ground.Dither({at.X + 4, at.Y + 2, 10, 5}, Stone[2], 0.25f);
}

/// The covered drain along the kerb, with a grating now and then.
void LayGutter(Canvas& ground, int top) {
    ground.Paint({0, top, ground.Width(), 6}, [&](int x, int y) {
        const bool grating = x / 16 % 7 == 3 && y > top && y < top + 5;
        if (grating)
            return x % 2 ? Ink : Stone[2];
        return x % 16 == 0 || y == top ? Concrete[Dim] : Concrete[Base];
    });
}

} // namespace

Place UnderTheVolcano(Layout layout, int peak) {
    layout.Outdoors = true;
    Place place(std::move(layout));
    place.Ground().Paint(place.Ground().Bounds(), Grass());
    place.Decorate(Backdrop(place.Width(), Frontage - 4, peak), {place.Width() / 2, Frontage - 4}, 0);
    Darken(place.Ground(), {0, 0, place.Width(), Frontage});
    return place;
}

void LayRoad(Place& place, int top, int bottom) {
    Canvas& ground = place.Ground();
    Random random(std::uint32_t(place.Width() + top));
    ground.Paint({0, top, place.Width(), bottom - top}, Asphalt());
    for (int x = 30; x < place.Width(); x += random.Between(50, 110))
        Crack(ground, {x, random.Between(top + 12, bottom - 8)}, random);
    for (int x = 90; x < place.Width(); x += random.Between(170, 260)) {
        Patch(ground, {x, random.Between(top + 8, bottom - 20), 40, 14},
              [](int, int) { return TarSeam.WithAlpha(110); });
        Manhole(ground, {x + 110, top + 12});
    }
    for (int x = 8; x < place.Width(); x += 44)
        WornPaint(ground, {x, (top + bottom) / 2 + 1, 22, 2});
    ground.Paint({0, top + KerbHeight, place.Width(), 6}, [&](int x, int y) {
        return float(y - top - KerbHeight) < 7 * Noise(x, 0, 17) - 1 ? Sandstone[Dim].WithAlpha(90) : Clear;
    });
    Darken(ground, {0, top + KerbHeight, place.Width(), 2});
    LayKerb(ground, top);
    LayKerb(ground, bottom);
}

void LayStreet(Place& place, const Ramp& paving) {
    Canvas& ground = place.Ground();
    ground.Paint({0, Frontage, place.Width(), Verge - Frontage}, Pavers(paving));
    LayGutter(ground, NearKerb - 6);
    LayRoad(place, NearKerb, FarKerb);
    ground.HLine(0, Verge, place.Width(), paving[Deep]);
    place.Floor({0, Frontage + 2, place.Width(), Verge - Frontage - 2});
}

void LayCrossing(Place& place, int x, int top, int bottom) {
    place.Ground().Paint({x - 26, top + 9, 52, bottom - top - 9}, Asphalt());
    for (int y = top + 9; y < bottom - 4; y += 8)
        WornPaint(place.Ground(), {x - 18, y, 36, 4});
}

void LayCircle(Place& place, Box box, const Ramp& paving) {
    Canvas circle(box.W, box.H);
    circle.Ellipse(circle.Bounds(), White);
    const Surface surface = Pavers(paving, {6, 4});
    circle.Filter(circle.Bounds(), [&](int x, int y, Pixel inside) { return inside.A ? surface(x, y) : Clear; });
    circle.Ring(circle.Bounds(), Whitewash[Base], 3);
    circle.Ring(circle.Bounds(), Concrete[Dim]);
    place.Ground().Blit(circle, box.Corner());
}

void Build(Place& place, const Prop& building, int left) {
    const int right = left + building.Width();
    place.Ground().Polygon(
        {{left + 4, Frontage}, {right, Frontage}, {right + 5, Frontage + 7}, {left + 9, Frontage + 7}}, CastShadow);
    place.Decorate(building, {left + building.Width() / 2, Frontage});
}

void Entrance(Place& place, int x, std::string area, std::string label) {
    Slab(place.Ground(), {x - 17, Frontage - 1, 34, 7}, Concrete);
    Slab(place.Ground(), {x - 10, Frontage + 7, 20, 6}, Brick);
    place.Light({x - 44, Frontage - 22, 88, 56});
    place.Add({.To = std::move(area),
               .Label = std::move(label),
               .At = {x, Frontage},
               .Arrival = {x, Frontage + 30},
               .Height = 16});
}

void SetDown(Place& place, const Canvas& thing, Point foot) {
    place.Put(Grounded(thing), foot);
}

void Plant(Place& place, const Prop& tree, Point foot) {
    place.Decorate(tree, foot);
    if (foot.Y - 6 > Frontage + 2)
        place.Block({foot.X - 7, Frontage, 14, foot.Y - 6 - Frontage});
}

void PutLamp(Place& place, Point foot) {
    place.Put(LampPost(), foot);
    place.Light({foot.X - 46, foot.Y - 26, 92, 52});
}

void RunCables(Place& place, const std::vector<int>& columns) {
    constexpr int Foot = Frontage + 8, Height = 104, Top = Foot - Height, Overrun = 120;
    Canvas cables(place.Width(), Frontage);
    std::vector<int> ends = columns;
    ends.insert(ends.begin(), -Overrun);
    ends.push_back(place.Width() + Overrun);
    for (std::size_t i = 1; i < ends.size(); ++i)
        for (auto [drop, sag] : {std::pair{2, 14}, {3, 26}, {16, 22}})
            cables.Curve({ends[i - 1], Top + drop}, {(ends[i - 1] + ends[i]) / 2, Top + drop + sag},
                         {ends[i], Top + drop}, Ink.WithAlpha(150));
    Prop strung = cables;
    // The night sky is laid over the day's, and would hide them.
    strung.Closed = cables;
    place.Decorate(strung, {place.Width() / 2, Frontage}, Foot - 1);
    for (int x : columns) {
        place.Decorate(UtilityPole(Height), {x, Foot});
        place.Block({x - 3, Frontage, 6, Foot - Frontage - 2});
        place.Light({x - 44, Frontage + 2, 120, 72});
    }
}

} // namespace Dovi::Art::City::Outdoor
