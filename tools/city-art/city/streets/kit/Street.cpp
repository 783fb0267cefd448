/*
 * Lays out a street scene: it paints the ground of a Place and sets buildings, trees, lamps and
 * cables on it. UnderTheVolcano makes the Place with its grass and backdrop, and the other
 * functions work on that same Place. Ground is one canvas where later paint covers earlier, so
 * broad layers such as LayStreet come first and crossings, puddles and shadows after them.
 * Frontage, the two kerbs and Verge are the rows that the street's parts share, and seeded or
 * position-based noise keeps the wear the same on each run.
 */
#include "city/streets/kit/Street.h"

namespace Dovi::Art::City::Outdoor {
namespace {

constexpr int KerbHeight = 5;
constexpr Pixel RoadPaint = Hex(0xe4dccc), TarSeam = Hex(0x57525f);

void LayKerb(Canvas& ground, int top) {
    ground.Paint({0, top, ground.Width(), KerbHeight}, [&](int x, int y) {
        // The kerb alternates in blocks of 14 pixels, and chips show bare concrete. Its five rows
        // are two of Base, two of Dim and one of Deep.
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
        // Each piece starts where the last one ended, so the crack runs on to the right for 8 to
        // 24 pixels in all.
        from = to;
    }
}

void Manhole(Canvas& ground, Point at) {
    ground.Ellipse({at.X, at.Y + 1, 18, 9}, Stone[2]);
    ground.Ellipse({at.X, at.Y, 18, 9}, Stone[0]);
    ground.Ellipse({at.X + 1, at.Y + 1, 16, 7}, Stone[1]);
    ground.Dither({at.X + 4, at.Y + 2, 10, 5}, Stone[2], 0.25f);
}

Canvas Weed() {
    return Sheet("..D.... D.D..C. .DC.C.. .CBCB.C ..BB.B.");
}

/// The covered drain along the kerb, with a grating now and then.
void LayGutter(Canvas& ground, int top) {
    ground.Paint({0, top, ground.Width(), 6}, [&](int x, int y) {
        // One slab in seven is a grating: the first covers x from 48 to 63 and the next begins at
        // 160.
        const bool grating = x / 16 % 7 == 3 && y > top && y < top + 5;
        if (grating)
            return x % 2 ? Ink : Stone[2];
        return x % 16 == 0 || y == top ? Concrete[Dim] : Concrete[Base];
    });
}

} // namespace

Place UnderTheVolcano(Layout layout, int peak) {
    // Has to be set before the layout is moved into the Place.
    layout.Outdoors = true;
    Place place(std::move(layout));
    place.Ground().Paint(place.Ground().Bounds(), Grass());
    place.Decorate(Backdrop(place.Width(), Frontage - 4, peak), {place.Width() / 2, Frontage - 4}, 0);
    Darken(place.Ground(), {0, 0, place.Width(), Frontage});
    return place;
}

void LayRoad(Place& place, int top, int bottom) {
    Canvas& ground = place.Ground();
    // The width and the top row seed the wear, so two roads in one place with different tops
    // differ.
    Random random(std::uint32_t(place.Width() + top));
    ground.Paint({0, top, place.Width(), bottom - top}, Asphalt());
    for (int x = 30; x < place.Width(); x += random.Between(50, 110))
        Crack(ground, {x, random.Between(top + 12, bottom - 8)}, random);
    for (int x = 90; x < place.Width(); x += random.Between(170, 260)) {
        Patch(ground, {x, random.Between(top + 8, bottom - 20), 40, 14},
              [](int, int) { return TarSeam.WithAlpha(110); });
        Manhole(ground, {x + 70, (top + bottom) / 2 + 8});
    }
    for (int x = 8; x < place.Width(); x += 44)
        WornPaint(ground, {x, (top + bottom) / 2 + 1, 22, 2});
    // Sand drifts against the kerb. The noise depends on the column alone and gives each one its
    // own depth: 0.5 makes 2.5, which covers three rows.
    ground.Paint({0, top + KerbHeight, place.Width(), 6}, [&](int x, int y) {
        return float(y - top - KerbHeight) < 7 * Noise(x, 0, 17) - 1 ? Sandstone[Dim].WithAlpha(90) : Clear;
    });
    Darken(ground, {0, top + KerbHeight, place.Width(), 2});
    // The kerbs come last, over cracks and sand. The lower one starts at `bottom`, so it lies
    // outside the road's own rows.
    LayKerb(ground, top);
    LayKerb(ground, bottom);
}

void LayStreet(Place& place, const Ramp& paving) {
    Canvas& ground = place.Ground();
    // Paves everything down to Verge, and the road is then laid over the middle, leaving a
    // pavement on either side.
    ground.Paint({0, Frontage, place.Width(), Verge - Frontage}, Pavers(paving));
    for (int x = 20; x < place.Width(); x += 40 + int(Hash(x, 0) % 70)) {
        // A weed is 5 rows high, so this one ends just where the gutter begins, 6 rows above the
        // kerb.
        ground.Blit(Weed(), {x, NearKerb - 11});
        ground.Blit(Weed(), {x + 17, Verge - 6});
    }
    LayGutter(ground, NearKerb - 6);
    LayRoad(place, NearKerb, FarKerb);
    ground.HLine(0, Verge, place.Width(), paving[Deep]);
    place.Floor({0, Frontage + 2, place.Width(), Verge - Frontage - 2});
}

void LayCrossing(Place& place, int x, int top, int bottom) {
    // Fresh asphalt hides the centre line and cracks under the crossing. It starts below the
    // kerb's 5 rows and the sand's 6, so call this after LayRoad with the same rows.
    place.Ground().Paint({x - 30, top + 12, 60, bottom - top - 12}, Asphalt());
    for (int y = top + 9; y < bottom - 4; y += 8)
        WornPaint(place.Ground(), {x - 18, y, 36, 4});
}

void LayCircle(Place& place, Box box, const Ramp& paving) {
    Canvas circle(box.W, box.H);
    // The white ellipse is only a mask: the filter swaps its pixels for paving and leaves the
    // corners clear.
    circle.Ellipse(circle.Bounds(), White);
    const Surface surface = Pavers(paving, {6, 4});
    circle.Filter(circle.Bounds(), [&](int x, int y, Pixel inside) { return inside.A ? surface(x, y) : Clear; });
    circle.Ring(circle.Bounds(), Whitewash[Base], 3);
    circle.Ring(circle.Bounds(), Concrete[Dim]);
    place.Ground().Blit(circle, box.Corner());
}

void Build(Place& place, const Prop& building, int left) {
    const int right = left + building.Width();
    // The two shadows slant to the right and overlap, so the ground is darkest in the 3 rows next
    // to the wall.
    for (int depth : {11, 3})
        place.Ground().Polygon({{left + 4, Frontage},
                                {right, Frontage},
                                {right + depth, Frontage + depth},
                                {left + 4 + depth, Frontage + depth}},
                               CastShadow);
    place.Decorate(building, {left + building.Width() / 2, Frontage});
}

void Entrance(Place& place, int x, std::string area, std::string label) {
    Slab(place.Ground(), {x - 17, Frontage - 1, 34, 7}, Concrete);
    Slab(place.Ground(), {x - 10, Frontage + 7, 20, 6}, Brick);
    place.Light({x - 44, Frontage - 22, 88, 56});
    // The initialisers have to stay in the order in which the fields are declared. Arrival lies 30
    // rows in front of the door.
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
    // Blocks the strip between the building line and the trunk. A foot 20 rows below Frontage
    // gives a block 14 high, and one within 8 rows gives none.
    if (foot.Y - 6 > Frontage + 2)
        place.Block({foot.X - 7, Frontage, 14, foot.Y - 6 - Frontage});
}

void PutLamp(Place& place, Point foot) {
    place.Put(LampPost(), foot);
    place.Light({foot.X - 56, foot.Y - 36, 112, 68});
}

void RunCables(Place& place, const std::vector<int>& columns) {
    constexpr int Foot = Frontage + 8, Height = 116, Top = Foot - Height, Overrun = 120;
    Canvas cables(place.Width(), Frontage);
    std::vector<int> ends = columns;
    // Needs at least one column, and the columns in ascending order. If the first stands less than
    // 240 pixels in, the cables also come in from beyond the left edge; otherwise they begin at
    // that pole.
    if (ends.front() < Overrun * 2)
        ends.insert(ends.begin(), -Overrun);
    ends.push_back(place.Width() + Overrun);
    for (std::size_t i = 1; i < ends.size(); ++i)
        for (auto [drop, sag] : {std::pair{2, 12}, {3, 24}, {12, 20}})
            cables.Curve({ends[i - 1], Top + drop}, {(ends[i - 1] + ends[i]) / 2, Top + drop + sag},
                         {ends[i], Top + drop}, Ink.WithAlpha(120));
    Prop strung = cables;
    // The night sky is laid over the day's, and would hide them.
    strung.Closed = cables;
    place.Decorate(strung, {place.Width() / 2, Frontage}, Foot - 1);
    for (int x : columns) {
        place.Decorate(UtilityPole(Height), {x, Foot});
        place.Block({x - 3, Frontage, 6, Foot - Frontage - 2});
        place.Light({x - 56, Frontage - 10, 144, 100});
    }
}

void LayPath(Place& place, Box box, const Ramp& paving) {
    place.Ground().Fill(box.Inset(-1).Moved(0, 1), CastShadow);
    place.Ground().Paint(box, Pavers(Whitewash, {8, 8}));
    // The inset leaves 2 pixels of the white paving as a border inside the box.
    place.Ground().Paint(box.Inset(2), Pavers(paving));
}

void LayLawn(Place& place, Box box) {
    Canvas& ground = place.Ground();
    ground.Fill(box.Inset(-2).Moved(1, 1), CastShadow);
    // Here the border lies outside the box, so the grass fills the whole of it, unlike in LayPath.
    ground.Paint(box.Inset(-2), Pavers(Whitewash, {8, 8}));
    ground.Paint(box, Grass());
    Darken(ground, {box.X, box.Y, box.W, 2});
    Strew(ground, box, box.W / 12, Chalk, Leaf[1]);
}

void LayPuddle(Place& place, Box box) {
    // A patch 2 pixels larger on each side leaves a dark rim round the water.
    Patch(place.Ground(), box.Inset(-2), [](int, int) { return CastShadow; });
    Patch(place.Ground(), box, [&](int x, int y) {
        // The far edge is dark, and slanting glints repeat every 19 pixels along a row.
        return y < box.Y + 3 ? Powder[Deep] : (x + 2 * y) % 19 < 3 ? Powder[Base] : Powder[Dim];
    });
}

void Dapple(Place& place, Box box) {
    Patch(place.Ground(), box,
          [](int x, int y) { return Noise(x, y * 2, 6, 9) > 0.68f ? Clear : CastShadow.WithAlpha(52); });
}

void Thicket(Place& place, int left, int right, int top) {
    constexpr std::array Kinds{Growth{}, Evergreen, Growth{}, Cempaka, Bougainvillea};
    Random random(std::uint32_t(place.Height() + left + right));
    for (int x = left; x < right; x += random.Between(24, 44)) {
        const int size = random.Between(40, 58), drop = random.Between(0, 12);
        // The depth lies past the place's last row and grows with the drop, so it exceeds that of
        // things standing inside. Seeding with x makes each crown different.
        place.Decorate(Crown({size + 10, size}, random.Pick(Kinds), x), {x, top + drop + size}, place.Height() + drop);
    }
}

void InlayFlower(Place& place, Point center, int radius) {
    // Eight directions, in tenths.
    constexpr Point Petals[] = {{10, 0}, {7, 7}, {0, 10}, {-7, 7}, {-10, 0}, {-7, -7}, {0, -10}, {7, -7}};
    const auto onGround = [&](int across, int down) {
        // Depth is divided by 220 instead of 100, which flattens the flower as if seen at a slant:
        // a radius of 22 reaches 22 pixels sideways but 10 down.
        return center + Point{across * radius / 100, down * radius / 220};
    };
    for (Point way : Petals)
        for (int side : {-1, 1})
            place.Ground().Polygon({center, onGround(6 * way.X - 2 * side * way.Y, 6 * way.Y + 2 * side * way.X),
                                    onGround(10 * way.X, 10 * way.Y)},
                                   Cream[side < 0 ? Bright : Base]);
    place.Ground().Ellipse({center.X - radius / 5, center.Y - radius / 10, radius * 2 / 5, radius / 5}, Gold[1]);
}

} // namespace Dovi::Art::City::Outdoor
