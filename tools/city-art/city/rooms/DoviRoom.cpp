/*
 * Builds Dovi's room as a Place. Three local pictures, the pegs, the prayer mat and the open
 * suitcase, join furniture from the kit on one Room, which Finish turns into the result. Where
 * things belong together they are first combined into one canvas, so that they move as a unit;
 * lights and named objects keep coordinates of their own and have to be moved along by hand.
 */
#include "city/rooms/Rooms.h"
#include "city/rooms/kit/Kit.h"

namespace Dovi::Art::City::Indoors {

namespace {

/// A shoulder bag and a sarong on the pegs by the door.
Canvas Pegs() {
    return Thing(R"(
        ddddddddddddddddddddddddd
        bbbbbabbbbbbbbbbbbabbbbbb
        ....c.c..........HHG.....
        ...c...c........HIHGG....
        ...c...c........GGGFF....
        ..c.....c.......HIHGG....
        ..c.....c......HHIHHGG...
        .ddddddddc.....GGGGGFF...
        .dcccccccb.....HHIHHGG...
        .dcccycccb.....HHIHHGG...
        .bbbbxbbba.....GGGGGFF...
        .cccccccbb.....HHIHHGG...
        ..bbbbbba......HHIHHGF...)");
}

Canvas PrayerMat() {
    Canvas mat(22, 34, Teal[1]);
    mat.Frame(mat.Bounds().Inset(1), Gold[1]);
    mat.Stand(Arched(Swatch(10, 22, Batik(Teal)), Arch::Pointed, Brass, 1), {11, 30});
    // The two-pixel pattern repeats 11 times across the 22 pixels of the bottom row, 33, and makes
    // the fringe.
    mat.Tile(Flat("m."), {0, 33, 22, 1});
    return mat;
}

/// Only half unpacked.
Canvas OpenSuitcase() {
    return Thing(R"(
        .cccccccccccccccccb.
        .cKKKKKKKKKKKKKKKJb.
        .cKLLKLLKLLKLLKLKJb.
        .cKKKKKKKKKKKKKKKJb.
        .cJJJJJJJJJJJJJJJJb.
        dddddddddddddddddddc
        dmmmmmlawwwwvaDDDCac
        dmWmmmlawmwwvaDDDCac
        dllllllavvvvuaCCCBac
        dddmmmlddddddddddddc
        cccmmllccyyccccccbbb
        bbbbllbbbbbbbbbbbbba)");
}

} // namespace

Place DoviRoom() {
    Room room({.Area = "Kamar Dovi", .File = "J2K_KamarDovi", .TilesWide = 15, .TilesHigh = 12},
              {.Wall = Stripes(Cream), .Dado = Boards(Green), .Floor = Planks(Pine)});
    room.Lay(Rug(76, 34, Batik(Roof), Teal), {122, 136});
    room.Put(Bed(Teak, Batik(Sky)), {50, 130});
    // The bed is registered through Object although its name has the npc: prefix that goes with
    // Person in other rooms.
    room.Object("npc:kasur", {56, 124});
    room.Put(Topped(Drawers(18, 2, Teak), 7, {DeskLamp()}), {19, 96});
    room.Light({22, 66}, 50);
    room.Hang(Landscape(), {50, 38});
    room.Hang(Calendar(), {78, 40});
    room.HangWindow([](Hour hour) { return Curtained(Window(50, 44, Teak, hour), Roof, hour); }, {120, 38});
    room.Put(Topped(Desk(56, Teak), 12, {Seedling(), OpenBook(Teal), Pencils(), Coffee()}), {120, 100});
    room.Put(Chair(Green, Facing::North), {112, 108});
    room.Hang(Pegs(), {169, 44});
    room.Hang(Clock(11, Teak), {169, 22});
    room.Hang(Gecko(), {28, 22});
    // The mirror's and the carton's positions are counted within the cupboard's picture, not in
    // the room, so they follow the cupboard when it moves.
    room.Put(With(Cupboard(42, 48, Teak), {{Mirror(9, 28, Pine), {11, 46}}, {Carton(18, 6), {26, 6}}}), {210, 96});
    room.Put(StandingFan(), {170, 96});
    room.Lay(PrayerMat(), {212, 122});
    room.Put(Row({Carton(22, 10, "BUKU"), BookPile(), OpenSuitcase()}, 1), {40, 175});
    room.Put(Topped(Form(34, Teak), 6, {Thermos(), Bananas(), IcedTea()}), {190, 174});
    room.Put(LeafyPlant(), {222, 175});
    room.Lay(Sandals(Sky), {92, 168});
    // Half the width at 8 pixels to a tile: 15 * 8 = 120.
    room.Exit(120, "Jalan Pasar", Doormat(Green));
    return room.Finish();
}

} // namespace Dovi::Art::City::Indoors
