/*
 * Makes the colour functions for ground, walls and roofs, and lays them on a canvas. Each maker
 * returns a lambda that works out a pixel's colour from its coordinates, with noise and hashes in
 * place of stored pictures. Bond divides the plane into staggered cells, FromMark sets one mark in
 * each cell, and Blotch gives the broad patches. Patch and Cover hand canvas coordinates to the
 * surface, so shapes painted side by side with one surface share an unbroken pattern.
 */
#include "city/streets/kit/Surfaces.h"

namespace Dovi::Art::City::Outdoor {
namespace {

/// A pixel's place in a running bond: which brick, and where in it.
struct Bond {
    Bond(int x, int y, Point size) : Row(y / size.Y), Down(y % size.Y) {
        // Odd rows move by half a brick: at width 10, pixel 5 of row 1 becomes 10 and so opens
        // column 1.
        const int shifted = x + Row % 2 * size.X / 2;
        Column = shifted / size.X;
        Across = shifted % size.X;
    }
    // Hashes the cell and not the pixel, so a whole brick shares one value.
    float Luck(std::uint32_t seed = 0) const { return HashUnit(Column, Row, seed); }

    int Row, Down, Column = 0, Across = 0;
};

/// Where a pixel lies from the one mark that each cell of a loose grid holds.
Point FromMark(int x, int y, Point cell, std::uint32_t seed) {
    const Bond bond(x, y, cell);
    const std::uint32_t bits = Hash(bond.Column, bond.Row, seed);
    // The mark keeps clear of the cell's far sides, so one up to 5 wide and 3 high is never cut:
    // in a cell of 15 by 9 it starts at column 0 to 10 and row 0 to 6. Pixels left of it or above
    // it get negative values, which callers have to rule out. A cell must be wider than 4 and
    // higher than 2, or the remainder would have no valid divisor.
    return {bond.Across - int(bits % (cell.X - 4)), bond.Down - int((bits >> 8) % (cell.Y - 2))};
}

/// Blotches wider than they are high, as they look on the ground, with a broken edge.
float Blotch(int x, int y, int size, std::uint32_t seed) {
    return Noise(x, y * 2, size, seed) * 0.8f + Noise(x, y * 2, 4, seed + 1) * 0.2f;
}

} // namespace

Surface Asphalt() {
    return [](int x, int y) {
        constexpr Ramp Tar{Hex(0x625c6a), Hex(0x6c6571), Hex(0x736b76), Hex(0x7b737b), Hex(0x8a8186)};
        const float wear = Blotch(x / 2, y, 22, 3);
        // Stays between 1 and 3, so that grit can go one step darker or lighter within the five
        // colours.
        const int step = 1 + (wear > 0.38f) + (wear > 0.66f);
        const Point grit = FromMark(x, y, {15, 9}, 5);
        if (grit.Y == 0 && grit.X >= 0 && grit.X < 2)
            return Tar[step + (Noise(x, y, 12, 8) > 0.5f ? 1 : -1)];
        return Tar[step];
    };
}

Surface Grass() {
    return [](int x, int y) {
        constexpr Ramp Turf{Hex(0x4c8a4c), Hex(0x63a055), Hex(0x74ad58), Hex(0x86b95e), Hex(0xa6cc6c)};
        const float lush = Blotch(x, y, 36, 11);
        const int step = 1 + (lush > 0.36f) + (lush > 0.64f);
        const Point tuft = FromMark(x, y, {11, 8}, 12);
        const bool blade = tuft == Point{0, 1} || tuft == Point{1, 2} || tuft == Point{2, 0} || tuft == Point{2, 1} ||
                           tuft == Point{4, 1} || tuft == Point{3, 2};
        // The cell must match the one given to FromMark, so that all blades of a tuft share one
        // luck: below 0.35 the tuft is left out, below 0.8 it is darker than the turf, and
        // otherwise lighter.
        const float luck = Bond(x, y, {11, 8}).Luck(13);
        return Turf[!blade || luck < 0.35f ? step : luck < 0.8f ? step - 1 : step + 1];
    };
}

Surface Soil() {
    return [](int x, int y) {
        constexpr Ramp Earth{Hex(0xa87f58), Hex(0xc29a68), Hex(0xcca672), Hex(0xd6b380), Hex(0xe8cc9c)};
        const float dust = Blotch(x, y, 30, 21);
        const int step = 1 + (dust > 0.35f) + (dust > 0.65f);
        const Point pebble = FromMark(x, y, {19, 11}, 22);
        if (pebble.X >= 0 && pebble.X < 2 && pebble.Y >= 0 && pebble.Y < 2)
            return pebble.Y == 0 ? Earth[4] : Earth[0];
        return Earth[step];
    };
}

Surface Ripples() {
    return [](int x, int y) {
        const Point glint = FromMark(x, y, {17, 6}, 31);
        const int step = Blotch(x / 2, y, 10, 32) > 0.5f ? Base : Dim;
        const bool crest = glint.Y == 0 && glint.X >= 0 && glint.X < 5 && Bond(x, y, {17, 6}).Luck() < 0.5f;
        return Water[step + crest];
    };
}

Surface Pavers(const Ramp& ramp, Point size) {
    // Captures by value, so the surface keeps its own ramp when the caller's is gone.
    return [=](int x, int y) {
        const Bond bond(x, y, size);
        // Sampled once per paver, not per pixel, so each has a single face. The noise wears
        // neighbours alike, and the luck sets single ones apart.
        const float wear = Noise(bond.Column * size.X, bond.Row * size.Y * 2, 44, 41) * 0.6f + bond.Luck() * 0.4f;
        const Pixel face = wear > 0.66f  ? Mix(ramp[Base], ramp[Bright], 0.45f)
                           : wear < 0.3f ? Mix(ramp[Base], ramp[Dim], 0.4f)
                                         : ramp[Base];
        if (bond.Down == size.Y - 1 || bond.Across == size.X - 1)
            return Blotch(x, y, 18, 42) > 0.8f ? Mix(ramp[Dim], Leaf[2], 0.5f) : Mix(ramp[Base], ramp[Dim], 0.85f);
        return bond.Down == 0 && bond.Across < size.X / 2 ? Mix(face, ramp[Bright], 0.45f) : face;
    };
}

Surface Brickwork(const Ramp& ramp) {
    return [=](int x, int y) {
        const Bond bond(x, y, {8, 4});
        if (bond.Down == 3 || bond.Across == 7)
            return Mix(ramp[Deep], ramp[Dim], 0.4f);
        return bond.Luck() < 0.25f ? ramp[Dim] : bond.Luck() > 0.8f ? Mix(ramp[Base], ramp[Bright], 0.5f) : ramp[Base];
    };
}

Surface Rubble() {
    return [](int x, int y) {
        // Slides each course by 0 to 4 pixels, so the joints don't line up as in brickwork. The 5
        // in `y / 5` must equal the cell's height, or a stone would shear halfway down.
        const Bond bond(x + int(Hash(0, y / 5) % 5), y, {7, 5});
        const bool corner = (bond.Across == 0 || bond.Across == 5) && (bond.Down == 0 || bond.Down == 3);
        if (bond.Across == 6 || bond.Down == 4 || corner)
            return Concrete[Dim];
        return Stone[(bond.Luck() < 0.5f ? 1 : 2) + (bond.Down == 0 && bond.Across < 4)];
    };
}

Surface Stucco(const Ramp& ramp) {
    return [=](int x, int y) {
        // Doubling x makes the blotches half as wide as they are high.
        const float damp = Noise(x * 2, y, 22, 51) * 0.75f + Noise(x * 2, y, 5, 52) * 0.25f;
        return damp > 0.7f ? Mix(ramp[Base], ramp[Dim], 0.3f) : ramp[Base];
    };
}

Surface Planks(const Ramp& ramp) {
    return [=](int x, int y) {
        const Bond bond(x, y, {46, 5});
        if (bond.Down == 4 || bond.Across == 0)
            return ramp[Dim];
        const bool grain = Noise(x, y * 7, 9, 61) > 0.74f;
        return bond.Down == 0 ? Mix(ramp[Base], ramp[Bright], 0.5f)
               : grain        ? Mix(ramp[Base], ramp[Dim], 0.5f)
                              : ramp[Base];
    };
}

Surface Weave() {
    return [](int x, int y) {
        const bool over = (x / 3 + y / 3) % 2 == 0;
        // Strands on top run across, with their lower edge dim; those beneath run down, with their
        // right edge dim.
        return over ? Bamboo[y % 3 == 2 ? Dim : Bright] : Bamboo[x % 3 == 2 ? Dim : Base];
    };
}

Surface RoofTiles(const Ramp& ramp) {
    return [=](int x, int y) {
        constexpr int Pantile[4][5] = {{2, 2, 2, 2, 1}, {3, 4, 3, 3, 2}, {3, 4, 3, 3, 2}, {2, 3, 3, 2, 1}};
        const int column = x / 5, row = y / 4;
        const float age = Noise(column * 5, row * 6, 20, 71) * 0.6f + HashUnit(column, row, 72) * 0.4f;
        const int step = Pantile[y % 4][x % 5];
        // The table holds no step below 1, so `step - 1` stays inside the ramp.
        return age > 0.68f   ? Mix(ramp[step], ramp[step - 1], 0.7f)
               : age < 0.26f ? Mix(ramp[step], ramp[Bright], 0.3f)
                             : ramp[step];
    };
}

Surface Corrugated(const Ramp& ramp) {
    return [=](int x, int y) {
        constexpr int Wave[] = {Bright, Base, Base, Dim};
        const bool rusty = Noise(x * 2, y, 20, 81) * 0.8f + Noise(x * 3, y, 6, 82) * 0.2f > 0.68f;
        // A sheet is seven waves of four columns, and the seam takes the place of the last dim
        // one.
        const int step = x % 28 == 27 ? Deep : Wave[x % 4];
        return rusty ? Mix(ramp[step], OldClay[step], 0.6f) : ramp[step];
    };
}

void Patch(Canvas& canvas, Box box, const Surface& surface) {
    canvas.Paint(box, [&](int x, int y) {
        const float across = float(2 * (x - box.X) - box.W) / float(box.W);
        const float down = float(2 * (y - box.Y) - box.H) / float(box.H);
        // Compared with a squared distance, so 0.55 alone lies about 0.74 of the way to the box's
        // edge. The noise pushes the rim outwards from there.
        const float reach = 0.55f + 0.3f * Noise(x, y, 13, 91) + 0.15f * Noise(x, y, 3, 92);
        return across * across + down * down < reach ? surface(x, y) : Clear;
    });
}

void Cover(Canvas& canvas, const std::vector<Point>& corners, const Surface& surface) {
    // As large as the canvas, so that mask and surface use the same coordinates.
    Canvas mask(canvas.Width(), canvas.Height());
    mask.Polygon(corners, White);
    canvas.Paint(mask.DrawnBounds(), [&](int x, int y) { return mask.At(x, y).A ? surface(x, y) : Clear; });
}

void Strew(Canvas& canvas, Box box, int count, Pixel light, Pixel dark) {
    // Seeded by the box's corner, so a box gets the same scatter on each run.
    Random random(Hash(box.X, box.Y));
    const auto towardsMiddle = [&](int span) {
        const int first = random.Between(0, span);
        // The mean of two draws falls near the middle more often than at the ends.
        return (first + random.Between(0, span)) / 2;
    };
    for (int i = 0; i < count; ++i) {
        // Braces fix the order of the draws, X before Y, which keeps the scatter repeatable.
        const Point at{box.X + towardsMiddle(box.W), box.Y + towardsMiddle(box.H)};
        canvas.HLine(at.X, at.Y, 2, light);
        canvas.Dot(at.X + i % 2, at.Y + 1, dark);
    }
}

} // namespace Dovi::Art::City::Outdoor
