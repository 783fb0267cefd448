/*
 * Builds Dimas's room and hands it back as a finished Place. Small functions each return one
 * picture as a Canvas, made from rows of letters or from shapes, and DimasRoom sets these on a
 * Room among pieces from the kit. Pictures, named objects, lights and people are placed by
 * separate calls with their own coordinates, so only the numbers keep them together. Finish comes
 * last, since it turns the collected Room into the Place.
 */
#include "city/rooms/Rooms.h"
#include "city/rooms/kit/Kit.h"

namespace Dovi::Art::City::Indoors {

namespace {

/// The phone's screen is never dark: another loan is on offer.
Canvas BuzzingPhone() {
    // The phone has its own # outline in the drawing and goes through Flat, while the pictures
    // below that have none go through Thing.
    return Flat(R"(
        ....#########....
        ....#NNNONNN#....
        y...#wwwwwww#...y
        .y..#wWWWWWw#..y.
        ....#wwwwwww#....
        ....#MMzzyMM#....
        yy..#MzzyyxM#..yy
        ....#MMyxxMM#....
        ....#MMMMMMM#....
        .y..#MCCCCCM#..y.
        y...#MMMMMMM#...y
        ....#NNNQNNN#....
        ....#########....)");
}

Canvas DoorSign() {
    return OnLegs(Framed(Notice({"KAMAR DIMAS", "TANGGA >"}, Cream[3], Wood[0]), Pine, 1), 6, Teak);
}

Canvas Mortarboard() {
    return Thing(R"(
        ....NNN....
        .NNNOONNNN.
        NNOOOOOONNy
        ..NNNNNNN.y
        ..NNNNNNN.y
        ...NNNNN..z)");
}

Canvas Laundry() {
    return Thing(R"(
        kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk
        .....P...........P........wwwwwv..
        ...LLPLL.......mmPmm......mmmmml..
        .LLLKKKLLK...mmmlllmml....wwwwwv..
        LLLLLLLLLKK.mmmmmPmmmll...wwwwwv..
        LL.LLLLLK.K.mm.mmmmml.l...wwwwwv..
        LL.LLLLLK.K....mmPmml.....wwwwwv..
        LK.LKKKLK.J....mmmmml.....wwwwwv..
        ...LKKKLK......mmPmml.....mmmmml..
        ...LLLLLK......mmmmll.....wwwwvv..
        ...KKKKKJ......lllllk.....v.v.v...)");
}

Canvas InstantNoodles() {
    return Thing(R"(
        ......d.d
        ......d.d
        .WWWWdWdl
        mzyzyzyzl
        .wwwwwwv.
        .wzzzzwv.
        .wwwwwwv.
        ..mmmml..)");
}

/// A mattress on the floor, never made.
Canvas Mattress() {
    Canvas mattress(62, 32);
    mattress.RoundedFill(mattress.Bounds(), 3, Powder[0]);
    mattress.RoundedFill({0, 0, 62, 27}, 3, Powder[2]);
    // Only columns 0, 5, 10 and so on are painted, which gives one-pixel stripes with four clear
    // columns between them for the sheet to show through.
    mattress.BlitInside(Swatch(62, 27, [](int x, int) { return x % 5 ? Clear : Powder[1]; }));
    Canvas blanket(36, 28);
    // The polygon sets the blanket's crumpled outline. The batik goes in after it and the two fold
    // lines after the batik, which would otherwise cover them.
    blanket.Polygon({{6, 2}, {20, 0}, {33, 4}, {36, 22}, {27, 28}, {10, 25}, {0, 15}, {9, 11}}, White);
    blanket.BlitInside(Swatch(36, 28, Batik(Scarlet)));
    blanket.Curve({9, 11}, {20, 8}, {27, 17}, Red[0]);
    blanket.Curve({8, 18}, {16, 17}, {20, 24}, Red[0]);
    return With(Inked(mattress),
                {{Inked(blanket), {42, 32}}, {Cushion(Enamel).Turned(), {10, 17}}, {Cushion(Brass), {14, 27}}});
}

void StudyCorner(Room& room) {
    // The window is given as a function of the hour, so the view and the blind over it are both
    // painted for the same hour.
    room.HangWindow([](Hour hour) { return Blinded(Window(44, 42, Teak, hour), Bamboo, hour); }, {40, 38});
    room.Put(Topped(Desk(62, Pine), 12, {DeskLamp(), OpenBook(Scarlet), Calculator(), BookPile()}), {128, 100});
    // The lamp is first in the desk's list, so its light sits left of the desk's own x, 108
    // against 128. Reordering the list means moving the light by hand.
    room.Light({108, 76}, 50);
    room.Put(Chair(Scarlet, Facing::North), {106, 108});
    room.Object("Buku anggaran", {128, 100});
    room.Hang(Pinboard(48, 26, "TAGIHAN"), {134, 38});
    room.Put(Bin(Sky), {168, 94});
    for (Point crumpled : {Point{172, 102}, Point{162, 110}, Point{181, 108}})
        room.Lay(Thing(".Wm. WlWm .ml."), crumpled);
}

} // namespace

Place DimasRoom() {
    Room room(
        {.Area = "Kamar Dimas", .File = "KamarDimas", .TilesWide = 16, .TilesHigh = 13, .WorldCenter = Point{0, -24}},
        {.Wall = Limewash(Powder),
         .Dado = Limewash(Sky),
         .Floor = Tiles(Ramp{Stone[1], Plaster[0], Hex(0xc0b4a0), Plaster[2]}),
         .DadoHeight = 18});
    StudyCorner(room);
    room.Put(Mattress(), {40, 112});
    room.Put(With(Carton(22, 9, "MIE"), {{BuzzingPhone(), {12, 6}}}), {24, 150});
    // The phone is already painted as part of the carton's picture; this call only names the spot,
    // two pixels to the right of the carton's.
    room.Object("Telepon Dimas", {26, 150});
    room.Light({24, 130}, 34);
    room.Hang(Poster("LULUS!", Mortarboard(), Brass), {86, 36});
    room.Hang(Laundry(), {186, 32});
    room.Put(Topped(Cupboard(36, 44, Teak), 6, {Helmet(Scarlet), Carton(14, 6)}), {230, 96});
    room.Put(Topped(Shelves(28, Pine, {Books, Books}), 5, {Seedling()}), {194, 94});
    room.Lay(Rug(84, 40, Weave(Bamboo), Green), {134, 142});
    room.Put(Topped(Form(44, Teak), 6, {InstantNoodles(), Coffee(), RiceCooker()}), {224, 142});
    room.Put(StandingFan(), {14, 190});
    room.Put(Row({Backpack(Green), Bucket(Pink), Dispenser()}, 2), {226, 191});
    room.Lay(Sandals(Green), {156, 184});
    room.Put(DoorSign(), {72, 191});
    room.Object("Papan arah", {84, 184});
    room.Person("Dimas", {156, 138});
    room.Person("Discovery", {192, 164});
    // The exit lies halfway along the room at 8 pixels for each tile of width: 16 * 8 = 128.
    room.Exit(128, "Lantai 1 kos", Doormat(Sky), "TURUN");
    return room.Finish();
}

} // namespace Dovi::Art::City::Indoors
