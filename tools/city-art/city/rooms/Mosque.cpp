/*
 * Builds the mosque as a Place. Stars and PrayerRows return surfaces, functions that give a pixel
 * for any x and y, which the Room spreads over the dado and the carpet; the other helpers return
 * finished pictures. Mihrab and Lattice take the hour and are handed to the Room as functions, so
 * that it can paint them by hour. The carpet ends at CarpetEnd, and the shoes, the shoe shelf and
 * the boundary sign stand beyond it.
 */
#include "city/rooms/Rooms.h"
#include "city/rooms/kit/Kit.h"

namespace Dovi::Art::City::Indoors {

namespace {

// The carpet starts at y 80, so it is 96 pixels deep, exactly three prayer rows of 32. Another
// depth that is no multiple of 32 would cut a row.
constexpr int CarpetEnd = 176;

/// Eight-pointed stars in glazed tile.
Surface Stars() {
    const Canvas star = Flat(R"(
        GGGGGyGGGGG
        GGyyyHyyyGG
        GGyHHHHHyGG
        GGyHHIHHyGG
        GyHHImIHHyG
        yHHImzmIHHy
        GyHHImIHHyG
        GGyHHIHHyGG
        GGyHHHHHyGG
        GGyyyHyyyGG
        GGGGGyGGGGG)");
    // The drawing is 11 pixels square but repeats every 10, because its last row and column equal
    // its first and neighbours share them. The lambda keeps its own copy of the star, as it
    // outlives this function.
    return [star](int x, int y) { return star.At(x % 10, y % 10); };
}

/// Rows of prayer places woven into the carpet, each an arch towards the mihrab.
Surface PrayerRows() {
    Canvas place(20, 32, Leaf[1]);
    Canvas arch = Arched(Canvas(12, 20, Tone(Leaf, 1.3f)), Arch::Pointed, Ramp{Tone(Leaf, 1.3f), Leaf[2]}, 1);
    // Pixels with less green than the carpet's ground are cleared, so the arch can only lighten
    // the green of the weave, never darken it.
    arch.Filter(arch.Bounds(), [](int, int, Pixel pixel) { return pixel.G < Leaf[1].G ? Clear : pixel; });
    place.Stand(arch, {10, 26});
    place.Blit(Flat(".x. xyx .x."), {9, 10});
    // The border fills rows 27 to 31, the foot of the 32-pixel cell, and so divides each prayer
    // row from the next.
    place.Tile(Flat("xxxx uvuu vyvu uvuu xxxx"), {0, 27, 20, 5});
    return [place](int x, int y) { return place.At(x % 20, y % 32); };
}

/// The niche that faces Mecca. By day it is bright with the light that falls into it; by night only its lamp lights it.
Canvas Mihrab(Hour hour) {
    const bool night = hour == Hour::Night;
    Canvas niche(36, 52);
    niche.Gradient(niche.Bounds(), night ? Plaster : Cream, 0.2f, night ? 1.6f : 2.8f, Axis::Horizontal);
    niche.Blit(Swatch(36, 14, Tiles(Teal, 6, 5)), {0, 38});
    // The night tint has to come before the glow and the lamp, or it would darken them along with
    // the wall.
    if (night) {
        niche.Multiply(Hex(0x8a7890));
        niche.Glow({8, 12, 20, 22}, Gold[1].WithAlpha(150), 3);
    } else {
        niche.Glow({2, 8, 32, 32}, Gold[2].WithAlpha(200), 3);
    }
    niche.Stand(Pile({Canvas(1, 16, Gold[0]), Sconce()}), {18, 28});
    // A width of 61 is six stars of 10 plus the shared closing column, so the tiling ends alike on
    // both sides.
    Canvas surround = Swatch(61, 66, Stars());
    surround.Stand(Arched(niche, Arch::Pointed, Brass, 4), {30, 67});
    return Framed(surround, Brass);
}

Canvas Minbar() {
    Canvas minbar(30, 56);
    minbar.Stand(Arched(Swatch(18, 22, Batik(Ebony)), Arch::Pointed, Pine, 3), {15, 38});
    for (int step = 0; step < 3; ++step)
        minbar.Blit(Block(22, 3, 4, Green, Teak), {4, 35 + step * 7});
    for (int x : {0, 26}) {
        Bevel(minbar, {x, 13, 4, 43}, Teak);
        minbar.Blit(Flat(".zy. zyyx .xx."), {x, 38});
    }
    // The canopy is drawn last because it covers the tops of the posts, which begin at y 13 inside
    // its rows 7 to 14.
    minbar.Blit(Flat(R"(
        ..............z...............
        .............zyx..............
        ...........eedddcb............
        ........eeeddddddcccb.........
        ....eeeedddddddddddccccbb.....
        eeeeddddddddddddddddddcccccbbb
        cybcybcybcybcybcybcybcybcybcyb
        bbbbbbbbbbbbbbbbbbbbbbbbbbbbba)"),
                {0, 7});
    return Inked(minbar);
}

Canvas Lattice(Hour hour) {
    Canvas view = TownView(22, 36, hour);
    // Two sets of diagonals cross here. The 42 is a multiple of 7, so it keeps x - y + 42 positive
    // without shifting the lines.
    view.Paint(view.Bounds(), [](int x, int y) { return (x + y) % 7 == 0 || (x - y + 42) % 7 == 0 ? Wood[1] : Clear; });
    return Arched(view, Arch::Pointed, Teal, 3);
}

/// The great drum that is beaten before the call to prayer.
Canvas Bedug() {
    Canvas drum(36, 34);
    for (int x : {8, 26}) {
        drum.Line({x - 5, 33}, {x + 4, 18}, Wood[1], 3);
        drum.Line({x + 5, 33}, {x - 4, 18}, Wood[2], 3);
    }
    Canvas barrel(36, 24);
    barrel.RoundedFill({4, 0, 32, 24}, 7, White);
    barrel.BlitInside(Swatch(36, 24, [](int x, int y) {
        // Apart from the two columns of studs, the shade depends on y: 3 for rows 3 to 5,
        // otherwise 2, falling to 1 from row 10 and 0 from row 20. A barrel of more than 30 rows
        // would push the index below 0.
        return (x == 16 || x == 31) && y % 3 == 0 ? Gold[2] : Teak[y > 2 && y < 6 ? 3 : 2 - y / 10];
    }));
    barrel.Ellipse({0, 0, 15, 24}, Cream[0]);
    barrel.Ellipse({1, 1, 12, 22}, Cream[2]);
    barrel.Ellipse({4, 7, 6, 10}, Cream[1]);
    drum.Blit(Inked(barrel), {-1, -1});
    return Inked(drum);
}

Canvas BookRest() {
    return With(Thing(R"(
        dd.......cb
        .ddc...ccb.
        ...ddccb...
        ..dcb.dcb..
        .dcb...dcb.)"),
                {{OpenBook(Green), {6, 3}}});
}

} // namespace

Place Mosque() {
    Room room({.Area = "Masjid Al-Amanah", .File = "J4M_Masjid"},
              {.Wall = Limewash(Cream), .Dado = Stars(), .Floor = Tiles(Plaster), .Trim = Brass});
    room.Cover({6, 80, 260, CarpetEnd - 80}, PrayerRows());
    room.HangByHour(Mihrab, {136, 45});
    for (int x : {26, 70, 246})
        room.HangWindow(Lattice, {x, 35});
    room.Hang(Clock(13, Brass), {212, 26});
    room.HangLamp(Sconce(), {95, 32});
    room.Light({136, 70}, 56);
    room.Put(Minbar(), {188, 98});
    room.Put(Topped(Shelves(44, Teak, {Books}), 6, {BookPile(), Folder(Green)}), {238, 96});
    room.Put(BookRest(), {52, 110});
    // The reader shares the book rest's x and sits 28 pixels below it, so he faces it from behind.
    room.Put(SeatedAway(Head::Cap, Enamel), {52, 138});
    room.Put(StandingFan(), {18, 100});
    room.Person("npc:mahfud", {176, 140});

    room.Put(OnLegs(Notice({"BATAS", "SUCI"}, Paper, Leaf[1]), 5, Teak), {204, 206});
    room.Put(Bedug(), {28, 206});
    room.Put(Topped(Shelves(40, Pine, {Footwear}), 6, {Seedling()}), {242, 206});
    room.Put(Pile({AlmsBox(Green), Inked(Block(14, 2, 9, Teak, Teak))}, -4), {174, 206});
    room.Lay(Row({Sandals(Sky), Sandals(Green), Sandals(Scarlet)}, 2), {88, 199});
    room.Exit(136, "Pusat Kota", Doormat(Green));
    return room.Finish();
}

} // namespace Dovi::Art::City::Indoors
