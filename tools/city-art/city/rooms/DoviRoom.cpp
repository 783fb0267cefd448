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
    Room room({.Area = "Kamar Dovi", .File = "J2K_KamarDovi"},
              {.Wall = Stripes(Cream), .Dado = Boards(Green), .Floor = Planks(Pine)});
    room.Lay(Rug(92, 48, Batik(Clay), Teal), {138, 148});
    room.Put(Bed(Teak, Batik(Sky)), {54, 132});
    room.Object("npc:kasur", {62, 126});
    room.Put(Topped(Drawers(18, 2, Teak), 7, {DeskLamp()}), {21, 98});
    room.Light({22, 68}, 36);
    room.Hang(Landscape(), {54, 38});
    room.Hang(Calendar(), {88, 40});
    room.HangWindow(Curtained(Window(50, 44, Teak), Roof), {136, 38});
    room.Put(Topped(Desk(56, Teak), 12, {Seedling(), OpenBook(Teal), Pencils(), Coffee()}), {136, 102});
    room.Put(Chair(Pine, Facing::North), {128, 112});
    room.Hang(Pegs(), {190, 42});
    room.Hang(Clock(11, Teak), {190, 20});
    room.Hang(Gecko(), {26, 22});
    room.Put(With(Cupboard(42, 48, Teak), {{Mirror(9, 28, Pine), {11, 46}}, {Carton(18, 6), {26, 6}}}), {238, 96});
    room.Put(StandingFan(), {196, 98});
    room.Lay(PrayerMat(), {238, 134});
    room.Put(OpenSuitcase(), {36, 166});
    room.Put(Row({Carton(22, 10, "BUKU"), BookPile()}, 1), {28, 204});
    room.Put(Topped(Form(34, Teak), 6, {Thermos(), Bananas(), IcedTea()}), {216, 202});
    room.Put(LeafyPlant(), {252, 206});
    room.Lay(Sandals(Sky), {104, 198});
    room.Exit(136, "Jalan Pasar", Doormat(Green));
    return room.Finish();
}

} // namespace Dovi::Art::City::Indoors
