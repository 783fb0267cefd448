/*
 * Builds the church interior as a Place. StainedGlass and Apse take the hour and are handed to the
 * Room as functions, so the wall can look different by day and by night; the altar, pulpit, piano
 * and worshipper are drawn once. Church() sets the altar at the back on the centre line, the pews
 * in two blocks to either side of it, and the exit at the front.
 */
#include "city/rooms/Rooms.h"
#include "city/rooms/kit/Kit.h"

namespace Dovi::Art::City::Indoors {

namespace {

Canvas StainedGlass(int width, int height, Hour hour) {
    constexpr Pixel Panes[] = {Sky[2], Sky[1], Gold[1], Sky[2], Red[2], Teal[2], Gold[2], Rose[2]};
    // Colours depend on x only through the distance from the middle column, so the two halves
    // mirror each other. At width 21, x 0 and x 20 both give out = 10. Lines where rising or
    // falling is a multiple of 6 become the dark leading, and the diamonds between them take one
    // colour each from the hash of their two numbers.
    Canvas glass = Swatch(width, height, [&](int x, int y) {
        // Adding 60, a multiple of 6, keeps falling from going below zero without shifting the
        // pattern. Division rounds towards zero, so without it -5 and 5 would both land in cell 0.
        // This holds while out is at most 60.
        const int out = std::abs(2 * x - width + 1) / 2, rising = y + out, falling = y - out + 60;
        return rising % 6 == 0 || falling % 6 == 0 ? Sky[0] : Panes[Hash(rising / 6, falling / 6) % std::size(Panes)];
    });
    // With no sun behind it the glass only keeps a trace of its colours.
    if (hour == Hour::Night)
        glass.Multiply(Hex(0x3c4478));
    return Arched(glass, Arch::Pointed, Plaster, 3);
}

/// By day the light falls into the apse from above; by night it is dark but for the foot of its wall, by the altar.
Canvas Apse(Hour hour) {
    Canvas niche(54, 60);
    if (hour == Hour::Night) {
        niche.Gradient(niche.Bounds(), Sky, 0.f, 1.5f);
        niche.Multiply(Hex(0x8c7c9c));
    } else {
        niche.Gradient(niche.Bounds(), Sky, 0.6f, 1.8f);
        niche.Glow({3, 2, 48, 48}, Gold[2].WithAlpha(210), 3);
    }
    // The cross is added after the day and night branches, so the night tint darkens the niche but
    // not the cross.
    Canvas cross(23, 34);
    Bevel(cross, {0, 9, 23, 5}, Teak);
    Bevel(cross, {9, 0, 5, 34}, Teak);
    // Covers the edges of the upright where the two beams meet, so they read as one piece.
    cross.Fill({8, 10, 7, 3}, Teak[2]);
    niche.Stand(Inked(cross), {27, 49});
    return Arched(niche, Arch::Pointed, Plaster, 5);
}

Canvas Altar() {
    const Canvas candle = Thing(".z. .h. .W. .m. .m. .l. zyx .y. zyx");
    // The cloth is coloured by column alone: gold at x 18 to 19 and 32 to 33, green from 20 to 31
    // between them, and white elsewhere.
    Canvas table = CoveredTable(52, 10, [](int x, int) {
        return x / 2 == 9 || x / 2 == 16 ? Gold[1] : x > 19 && x < 32 ? Leaf[2] : White;
    });
    return Topped(table, 9, {candle, OpenBook(Scarlet), candle});
}

Canvas Pulpit() {
    Canvas body = Block(20, 6, 22, Teak, Teak);
    body.Blit(Flat(R"(
        CCCCCCCB
        CCCyCCCB
        CCyyyCCB
        CCCyCCCB
        CCCyCCCB
        CCCCCCCB
        CCCCCCCB
        yzyzyzyx)"),
              {6, 6});
    return Topped(Inked(body), 6, {OpenBook(Ebony)});
}

/// Someone at prayer, seen over the back of a pew.
Canvas Bowed() {
    const Canvas figure = SeatedAway(Head::Hair, Pink);
    // The canvas is 35 high but just the top 18 rows are filled. The 17 clear rows below lift head
    // and shoulders above the foot point, which lies one pixel beyond the pew's.
    Canvas seen(figure.Width(), 35);
    seen.Blit(figure.Cropped({0, 0, figure.Width(), 18}), {});
    return seen;
}

Canvas Piano() {
    Canvas body = Block(40, 5, 24, Ebony, Ebony);
    body.Tile(Flat(R"(
        W#m#mW#m#m#m
        W#m#mW#m#m#m
        WlmlmWlmlmlm
        WWWWWWWWWWWW)"),
              {2, 15, 36, 4});
    body.HLine(0, 19, 40, Ebony[3]);
    body.Blit(Flat("y.y.y"), {17, 26});
    return With(Inked(body), {{Papers(), {20, 15}}, {Flowers(Pink), {33, 5}}});
}

} // namespace

Place Church() {
    Room room({.Area = "Gereja Kasih Sejati", .File = "J2G_Gereja"},
              {.Wall = Limewash(Cream),
               .Dado = Panels(Teak, 22),
               .Floor = Tegel(Hex(0xdcd0b4), Hex(0xd0bc9c), Hex(0xb4b4ac)),
               .Polished = true});
    room.HangByHour(Apse, {136, 46});
    for (int x : {76, 196})
        room.HangWindow([](Hour hour) { return StainedGlass(21, 42, hour); }, {x, 40});
    for (int x : {99, 173})
        room.HangLamp(Sconce(), {x, 40});
    room.Hang(Pinboard(42, 26, "KAS JEMAAT"), {240, 34});
    room.Hang(Framed(Notice({"KIDUNG", "40", "353"}, Ebony[0], Cream[3]), Teak, 1), {32, 32});
    room.Lay(Inked(Block(140, 28, 4, Pine, Teak)), {136, 96});
    room.Lay(Rug(100, 38, Batik(Ramp{Red[0], Red[1], Hex(0xc23c30), Gold[0]}), Scarlet).Turned(), {136, 158});
    room.Put(Altar(), {136, 102});
    room.Light({136, 80}, 50);
    room.Put(Pulpit(), {82, 104});
    for (int x : {104, 168})
        room.Put(Flowers(Enamel), {x, 100});
    room.Put(LeafyPlant(Brass), {192, 102});
    room.Put(Piano(), {32, 98});
    room.Put(Topped(Cupboard(30, 14, Teak), 7, {BookPile(), AlmsBox(Teak)}), {244, 96});

    // Two rows of two pews, 78 wide, leave the aisle between about x 103 and 169 free for the
    // runner. The item on a pew changes colour with the row, and x / 4 puts it at 16 on the left
    // pews and 52 on the right ones.
    for (int y : {150, 188})
        for (int x : {64, 208})
            room.Put(With(Bench(78, Teak, Facing::North),
                          {{Flat(y == 150 ? "KKyKJ KyyyJ mmmml" : "vvyvu vyyyu mmmml"), {x / 4, 4}}}),
                     {x, y});

    for (int x : {104, 168})
        room.Put(Seedling(), {x, 207});
    room.Put(Bowed(), {84, 151});
    room.Person("npc:markus", {218, 118});
    room.Exit(136, "Jalan Pasar", Doormat(Ebony));
    return room.Finish();
}

} // namespace Dovi::Art::City::Indoors
