/*
 * Paints the materials of walls, floors and cloth as functions that turn a pixel position into a
 * colour. Some work the colour out from x and y, with Hash and Noise in place of a random
 * generator, so a position gives the same colour whenever it is asked for. Others draw one motif
 * on a Canvas and repeat it. Swatch turns such a function into a picture. Positions should count
 * up from zero, as / and % on negative numbers would break the patterns.
 */
#include "city/rooms/kit/Surfaces.h"

#include "city/rooms/kit/Assembly.h"
#include "common/Random.h"

namespace Dovi::Art::City::Indoors {

namespace {

/// One of three close shades, so that neighbouring tiles or boards differ without speckling.
float Variation(int column, int row) {
    // Three of the six slots hold 0, two hold -0.16 and one holds 0.16, so about half of the tiles
    // keep the plain shade.
    constexpr float Shades[] = {0, 0, 0, -0.16f, -0.16f, 0.16f};
    return Shades[Hash(column, row, 7) % std::size(Shades)];
}

Surface Repeated(Canvas motif) {
    return [motif](int x, int y) { return motif.At(x % motif.Width(), y % motif.Height()); };
}

Canvas Quartered(const Canvas& corner) {
    Canvas whole(corner.Width() * 2, corner.Height() * 2);
    whole.Blit(corner, {});
    whole.Blit(corner.FlippedX(), {corner.Width(), 0});
    // By now the upper half is drawn and the lower half is empty, so the flipped copy has its
    // picture below. Laying it at the origin relies on Blit leaving alone what lies under empty
    // pixels.
    whole.Blit(whole.FlippedY(), {});
    return whole;
}

} // namespace

Canvas Swatch(int width, int height, const Surface& surface) {
    Canvas canvas(width, height);
    canvas.Paint(canvas.Bounds(), surface);
    return canvas;
}

Surface Tiles(const Ramp& paint, int width, int height) {
    return [=](int x, int y) {
        const int across = x % width, down = y % height, column = x / width, row = y / height;
        // About one tile in 59 is cracked, if wider than 12. As down goes from 0 to 6 the crack
        // zigzags through across 4, 5, 6, 5, 6, 7, 6.
        const bool crack =
            width > 12 && Hash(column, row, 1) % 59 == 0 && down < 7 && across == 4 + down - down / 3 * 2;
        if (across == width - 1 || down == height - 1 || crack)
            return Tone(paint, 1.2f);
        const bool glint = Hash(column, row) % 5 == 0 && down > 1 && across > 1 && (across + down == 7);
        if (down == 0 || glint)
            return Tone(paint, 2.5f);
        return Tone(paint, 2 + Variation(column, row));
    };
}

Surface Chequers(const Ramp& light, const Ramp& dark, int width, int height) {
    return [=, a = Tiles(light, width, height), b = Tiles(dark, width, height)](int x, int y) {
        return (x / width + y / height) % 2 ? b(x, y) : a(x, y);
    };
}

Surface Tegel(Pixel ground, Pixel petals, Pixel corners) {
    Canvas tile = Quartered(Flat(R"(
        33311111
        33111112
        31111122
        11122112
        11122211
        11112213)",
                                 {ground, petals, corners}));
    tile.HLine(0, tile.Height() - 1, tile.Width(), Dark(26));
    // Stops one pixel short of the bottom, because the line above has already darkened that
    // corner.
    tile.VLine(tile.Width() - 1, 0, tile.Height() - 1, Dark(26));
    return Repeated(tile);
}

Surface Planks(const Ramp& wood) {
    return [=](int x, int y) {
        constexpr int Length = 56, Width = 7;
        const int row = y / Width, along = x + int(Hash(0, row) % Length);
        if (y % Width == Width - 1 || along % Length == 0)
            return Tone(wood, 1.1f);
        const bool grain = y % Width % 2 == 1 && Hash(along / 9, y) % 5 == 0;
        return Tone(wood, grain ? 1.6f : y % Width == 0 ? 2.32f : 2 + Variation(along / Length, row));
    };
}

Surface Parquet(const Ramp& wood) {
    return [=](int x, int y) {
        constexpr int Run = 14;
        // The slats climb one pixel for every two across, and turn at each column of 14. At x 13
        // and x 14 the shift is 0, at x 27 and x 28 it is 6, so the slats of neighbouring columns
        // meet in a zigzag.
        const int column = x / Run, slat = y + (column % 2 ? x % Run : Run - 1 - x % Run) / 2;
        if (slat % 6 == 0)
            return Tone(wood, 1.3f);
        return Tone(wood, (column % 2 ? 1.84f : 2.16f) + Variation(column, slat / 6));
    };
}

Surface Limewash(const Ramp& paint) {
    return [=](int x, int y) {
        const float patch = Noise(x / 2, y, 9, 3) + (Hash(x / 4, y) % 3) * 0.03f;
        return Tone(paint, patch > 0.76f ? 2.3f : patch < 0.26f ? 1.82f : 2);
    };
}

Surface Stripes(const Ramp& paint) {
    return [=](int x, int y) {
        // The sprig sits at 3, the middle of the stripe that runs from 0 to 6. It is two pixels
        // tall, returns every 8, and drops by 4 from one stripe to the next.
        const bool sprig = x % 12 == 3 && (y + x / 12 * 4) % 8 < 2;
        return Tone(paint, sprig ? 1.3f : x % 12 < 7 ? 2 : 2.6f);
    };
}

Surface Bricks(const Ramp& clay, Pixel mortar) {
    return [=](int x, int y) {
        const int row = y / 5, along = x + row % 2 * 6;
        if (y % 5 == 4 || along % 12 == 11)
            return mortar;
        return Tone(clay, 1.7f + 3 * Variation(along / 12, row) + (y % 5 == 0 ? 0.48f : 0));
    };
}

Surface Weave(const Ramp& cane) {
    return [=](int x, int y) {
        // Strips are three pixels wide, the third being the gap. They pass over two and under two,
        // moving on by one strip in each row.
        const bool lying = (x / 3 + y / 3) % 4 < 2;
        if ((lying ? y : x) % 3 == 2)
            return Tone(cane, 1.25f);
        return Tone(cane, lying ? 2.25f : 1.75f);
    };
}

Surface Boards(const Ramp& wood) {
    return [=](int x, int y) {
        if (x % 7 == 6)
            return Tone(wood, 0.5f);
        const bool grain = Hash(x, (y + x * 3) / 6) % 11 == 0;
        return Tone(wood, x % 7 == 0 || grain ? 1.8f : 1.4f + Variation(x / 7, 0));
    };
}

Surface Panels(const Ramp& wood, int height) {
    Canvas panel(22, height, Tone(wood, 1.3f));
    Recess(panel, {3, 5, 16, height - 11}, wood);
    return Repeated(panel);
}

Surface Gingham(const Ramp& dye) {
    return [=](int x, int y) { return Mix(Paper, dye[2], float(x / 3 % 2 + y / 2 % 2) * 0.45f); };
}

Surface Batik(const Ramp& dye) {
    return Repeated(
        Quartered(Flat("4222 2332 2343 2231", {Tone(dye, 0.5f), dye[1], Tone(dye, 1.7f), Tone(dye, 2.5f)})));
}

} // namespace Dovi::Art::City::Indoors
