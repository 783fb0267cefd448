/*
 * Paints room backgrounds, outdoors or indoors, from the chapter and area numbers. Room caches the
 * result; on a miss it fills the canvas, calls Outdoors or Indoors, and adds the exit marks on
 * top. Those two paint a full backdrop first and then a building or furniture picked by chapter.
 * The helpers for windows, plants and roofs are shared between scenes. Later paint replaces
 * earlier paint, so the order of calls decides what stands in front.
 */
#include "adventure/placeholders/PixelArt.h"

#include <fmt/format.h>

namespace Dovi::Adventure::PixelArt {
namespace {

constexpr int Width = 384, Height = 216;

void Window(Draw& d, int x, int y, int w, int h) {
    // The border reaches 2 pixels outside the given box and the sill 3 pixels to each side, so
    // leave room between neighbours.
    d.Rect(x - 2, y - 2, w + 4, h + 4, Ink);
    d.Rect(x, y, w, h, Hex("77aaa1"));
    // The lighter glass stops short of the crossbar: for h = 28 it covers 11 rows from y + 2, and
    // the bar starts at y + 14.
    d.Rect(x + 2, y + 2, w - 4, h / 2 - 3, Hex("aad2be"));
    d.Rect(x + w / 2 - 1, y, 2, h, Paper);
    d.Rect(x, y + h / 2, w, 2, Paper);
    d.Rect(x - 3, y + h, w + 6, 3, Hex("c28d5c"));
}

void Plant(Draw& d, int x, int y, int size) {
    // Foliage and stem scale with `size`, while the pot keeps its size and only moves down. The
    // point x, y is the middle of the darker foliage square: for size 24 it spans y - 12 to y +
    // 11.
    const int a = size / 2;
    d.Rect(x - 3, y + a, 6, a, Hex("8c654e"));
    d.Rect(x - a, y - a, size, size, Hex("3f725b"));
    d.Rect(x - a + 2, y - a - 3, size - 4, size, Hex("548568"));
    d.Rect(x - 3, y - a - 2, a, a, Hex("8fb078"));
    d.Rect(x - 6, y + a + 3, 12, 7, Coral);
    d.Rect(x - 8, y + a + 1, 16, 3, Hex("e39b70"));
}

void Roof(Draw& d, int x, int y, int w, int h, Color color) {
    d.Rect(x, y + 4, w, h, Hex("824e49"));
    // Each course is 4 rows high in a step of 6, so 2 rows of the dark base show between courses.
    // Seams start at 0 or 6 in turn, which staggers them like real tiles.
    for (int k = 0; k < h; k += 6) {
        d.Rect(x, y + k, w, 4, color);
        for (int seam = x + k % 12; seam < x + w; seam += 12)
            d.Rect(seam, y + k, 1, 4, Hex("e2a07a"));
    }
    // The eaves also cover the part of the base that hangs 4 rows below the last course.
    d.Rect(x - 3, y + h, w + 6, 4, Ink);
    d.Rect(x - 2, y + h, w + 4, 2, Hex("a96752"));
}

void SkyAndGround(Draw& d) {
    d.Rect(0, 0, Width, 80, Hex("a8c9bd"));
    for (int x = 12; x < Width; x += 76) {
        // Heights come from x rather than from chance, so the sky is the same at each drawing:
        // clouds at x = 12, 88 and 164 lie at rows 25, 30 and 35.
        d.Rect(x, 25 + 5 * (x % 3), 32, 5, Hex("d8dfca"));
        d.Rect(x + 8, 21 + 5 * (x % 3), 16, 5, Hex("d8dfca"));
    }
    // The height given is more than is left and Rect cuts it at the bottom edge. Rows 80 to 111
    // are not painted here, so the fill colour from Room shows as a band between sky and ground.
    d.Rect(0, 112, Width, Height, Hex("91a274"));
    d.Rect(12, 136, 360, 63, Hex("bdaa85"));
    for (int y = 140; y <= 190; y += 10)
        for (int x = 14 + y % 20; x < 370; x += 20) {
            d.Rect(x, y, 17, 1, Hex("d2c19a"));
            d.Rect(x, y, 1, 8, Hex("a79779"));
        }
    for (int x = 4; x <= 365; x += 19) {
        d.Rect(x, 124 + x % 7, 3, 1, Hex("bcc18b"));
        d.Rect(x + 4, 206 - x % 5, 1, 3, Hex("5b825c"));
    }
}

void Station(Draw& d) {
    d.Rect(28, 45, 328, 72, Hex("e3c49b"));
    Roof(d, 18, 26, 348, 24, Coral);
    for (int k = 0; k < 6; ++k)
        Window(d, 48 + 54 * k, 69, 30, 28);
    // The doorway overlaps the third and fourth windows, so it has to be painted after them.
    d.Rect(169, 61, 47, 56, Ink);
    d.Rect(173, 63, 39, 51, Hex("547c75"));
    d.Rect(175, 66, 16, 44, Hex("a2bfb0"));
    d.Rect(194, 66, 16, 44, Hex("769f97"));
    // The sign lies across the roof, and would vanish if Roof ran later.
    d.Rect(136, 41, 112, 12, Paper);
    d.Rect(10, 118, 364, 4, Hex("797f70"));
    for (int x = 40; x < Width; x += 90) {
        d.Rect(x, 151, 25, 6, Hex("856854"));
        for (const int leg : {2, 20})
            d.Rect(x + leg, 157, 3, 5, Ink);
    }
}

void House(Draw& d) {
    d.Rect(114, 54, 157, 75, Hex("dfc7a1"));
    Roof(d, 105, 31, 175, 28, Teal);
    for (const int x : {126, 235})
        Window(d, x, 82, 24, 24);
    d.Rect(178, 77, 30, 52, Ink);
    d.Rect(182, 80, 22, 46, Hex("c89a6c"));
    // Each side of the house gets a large plant with a small one in front of it.
    for (const int x : {35, 335}) {
        Plant(d, x, 68, 44);
        Plant(d, x + 12, 99, 23);
    }
    d.Rect(145, 180, 94, 18, Hex("718e85"));
    d.Rect(151, 177, 82, 17, Hex("b4d1c0"));
    d.Rect(160, 182, 62, 6, Hex("73aaa2"));
}

void Market(Draw& d) {
    // Stalls start at 20, 137, 254 and 371. The last has only 13 columns before the canvas ends,
    // and clipping drops the rest.
    for (int x = 20; x < Width; x += 117) {
        d.Rect(x, 79, 104, 46, Hex("ba8c64"));
        for (const int post : {5, 96})
            d.Rect(x + post, 68, 3, 59, Ink);
        // Eight stripes of 13 make up the stall's width of 104. They are painted after the posts
        // to hide the tops.
        for (int stripe = 0; stripe < 8; ++stripe)
            d.Rect(x + 13 * stripe, 55, 13, 27, stripe % 2 == 0 ? Coral : Paper);
        d.Rect(x, 82, 104, 4, Ink);
        d.Rect(x + 5, 97, 94, 14, Hex("e5c08c"));
        for (int k = 0; k < 5; ++k)
            d.Rect(x + 12 + 16 * k, 88, 10, 9, Teal);
    }
}

void Shop(Draw& d) {
    d.Rect(52, 50, 280, 79, Hex("d9ba90"));
    Roof(d, 42, 26, 300, 29, Coral);
    for (int k = 0; k < 4; ++k)
        Window(d, 70 + 68 * k, 70, 35, 31);
    // This covers the edges of the two middle windows, so it follows the loop.
    d.Rect(174, 77, 38, 52, Ink);
    d.Rect(179, 80, 28, 47, Hex("9b7557"));
    d.Rect(201, 103, 3, 3, Gold);
    for (const int x : {58, 221})
        d.Rect(x, 110, 104, 13, Hex("688b6e"));
    for (int x = 60; x <= 316; x += 16)
        d.Rect(x, 106, 5, 8, Hex("91ae79"));
}

void Outdoors(Draw& d, int chapter, int area) {
    SkyAndGround(d);
    // The order of tests matters little, since the conditions do not overlap; what remains, such
    // as chapter 1 area 1 or chapter 2 area 0, gets the shop.
    if (chapter == 1 && area == 0)
        Station(d);
    else if (chapter == 5)
        House(d);
    else if (chapter == 4 || (chapter == 3 && area == 1))
        Market(d);
    else
        Shop(d);
    Plant(d, 15, 102, 24);
    Plant(d, 370, 105, 24);
}

void WallsAndFloor(Draw& d) {
    d.Rect(0, 0, Width, 100, Hex("d6bc94"));
    // The floor starts 4 rows above the wall's end and paints over them; its excess height is
    // clipped.
    d.Rect(0, 96, Width, Height, Hex("ad8968"));
    d.Rect(0, 96, Width, 5, Ink);
    for (int y = 104; y < Height; y += 12) {
        d.Rect(0, y, Width, 1, Hex("c9a781"));
        // y % 24 is 8 or 20 in turn, so the board joints start at x = 40 in one row and 100 in the
        // next, and do not line up.
        for (int x = 5 * (y % 24); x < Width; x += 48)
            d.Rect(x, y, 1, 12, Hex("8e715a"));
    }
    d.Rect(8, 18, 368, 77, Hex("e9d4ad"));
    d.Rect(12, 23, 360, 3, Hex("f8e5bf"));
    for (const int x : {28, 305})
        Window(d, x, 35, 49, 46);
    d.Rect(115, 36, 150, 43, Teal);
    d.Rect(120, 41, 140, 33, Hex("487d70"));
    for (int x = 128; x <= 242; x += 19) {
        d.Rect(x, 49, 13, 2, Hex("d7d3a7"));
        d.Rect(x, 57, 10, 2, Hex("b8c29d"));
    }
    for (const int x : {16, 366})
        Plant(d, x, 88, 19);
}

void Counter(Draw& d) {
    d.Rect(88, 85, 207, 20, Hex("795846"));
    d.Rect(84, 82, 215, 7, Hex("d9af7c"));
    // Nine is as many as fit: the last starts at 95 + 24 * 8 = 287 and ends flush with the counter
    // top at column 298.
    for (int k = 0; k < 9; ++k) {
        d.Rect(95 + 24 * k, 77, 12, 5, Paper);
        d.Rect(98 + 24 * k, 74, 6, 4, Gold);
    }
}

void CabinetAndDesk(Draw& d) {
    d.Rect(24, 102, 65, 40, Ink);
    d.Rect(27, 104, 59, 34, Teal);
    d.Rect(29, 105, 55, 11, Paper);
    d.Rect(29, 119, 55, 17, Hex("74a191"));
    d.Rect(293, 105, 61, 18, Hex("805f4d"));
    d.Rect(290, 102, 67, 7, Hex("cdab77"));
}

void Shelves(Draw& d) {
    for (const int x : {28, 313}) {
        d.Rect(x, 90, 44, 54, Hex("795846"));
        // Books are 13 high and the shelves 16 apart, leaving 3 rows of wood visible between them.
        for (const int y : {95, 111, 127})
            for (int book = 0; book < 6; ++book)
                d.Rect(x + 4 + 6 * book, y, 4, 13, book % 2 == 0 ? Coral : Gold);
    }
}

void PaperTable(Draw& d) {
    d.Rect(112, 88, 159, 19, Hex("936e51"));
    d.Rect(110, 85, 163, 6, Hex("d0aa76"));
    for (int k = 0; k < 6; ++k)
        d.Rect(124 + 26 * k, 82, 17, 3, Paper);
}

void Indoors(Draw& d, int chapter, int area) {
    WallsAndFloor(d);
    // Chapter 4, and chapter 2 outside area 2, match no branch and keep the bare room with its
    // rug.
    if (chapter == 1)
        Counter(d);
    else if (chapter == 2 && area == 2)
        CabinetAndDesk(d);
    else if (chapter == 3)
        Shelves(d);
    else if (chapter == 5)
        PaperTable(d);
    d.Rect(119, 164, 145, 32, Hex("6a8b77"));
    d.Rect(123, 168, 137, 24, Hex("8ba187"));
    d.Rect(127, 171, 129, 1, Hex("b8b996"));
}

/// `outwards` is -1 for the left edge and 1 for the right.
void ExitMark(Draw& d, int x, int firstTip, int outwards) {
    d.Rect(x, 163, 31, 27, Teal);
    for (int k = 0; k < 3; ++k) {
        // The left mark has tips at 12, 8 and 4 with tails 5 pixels further right; the right mark
        // has tips at 370, 374 and 378 with tails to the left. Each chevron therefore points off
        // its own edge.
        const int tip = firstTip + 4 * k * outwards, tail = tip - 5 * outwards;
        d.Line(tail, 171, tip, 176, Paper);
        d.Line(tip, 176, tail, 181, Paper);
    }
}

} // namespace

Engine::Sprite Room(int chapter, int area) {
    return Cached(fmt::format("room{}.{}", chapter, area), Vec2(0.5f), [&] {
        Draw d(Width, Height, Hex("b8ccba"));
        // Area 0 is outdoors in each chapter, and area 1 only in chapters 1, 3 and 4. Outdoors
        // chooses its building by the same numbers, so change the two together.
        if (area == 0 || (area == 1 && (chapter == 1 || chapter == 3 || chapter == 4)))
            Outdoors(d, chapter, area);
        else
            Indoors(d, chapter, area);
        // Both marks go on last, so that no floor or ground covers them.
        ExitMark(d, 0, 12, -1);
        ExitMark(d, 353, 370, 1);
        return d;
    });
}

} // namespace Dovi::Adventure::PixelArt
