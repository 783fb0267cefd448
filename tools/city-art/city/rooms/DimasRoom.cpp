#include "city/rooms/Rooms.h"
#include "city/rooms/kit/Kit.h"

namespace Dovi::Art::City::Indoors {

namespace {

/// The phone's screen is never dark: another loan is on offer.
Canvas BuzzingPhone() {
    return Flat(R"(
        y..NNNNNN..y
        .y.NwwwwN.y.
        ...NWWWWN...
        yy.NMyyMN.yy
        ...NMMMMN...
        .y.NCCCCN.y.
        y..NNOONN..y)");
}

Canvas DoorSign() {
    return OnLegs(Framed(Notice({"KAMAR DIMAS", "< R.BERSAMA"}, Cream[3], Wood[0]), Pine, 1), 8, Teak);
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

void StudyCorner(Room& room) {
    room.HangWindow(Curtained(Window(44, 40, Enamel), Sky), {128, 40});
    room.Put(Topped(Desk(62, Pine), 12, {DeskLamp(), OpenBook(Scarlet), Calculator(), BookPile()}), {128, 102});
    room.Light({108, 80}, 34);
    room.Put(Chair(Sky, Facing::North), {104, 110});
    room.Object("Buku anggaran", {128, 102});
    room.Hang(Pinboard(36, 24, "TAGIHAN"), {184, 34});
    room.Put(Row({Bin(Sky), Papers()}, 1), {176, 96});
}

} // namespace

Place DimasRoom() {
    Room room({.Area = "Kamar Dimas", .File = "KamarDimas", .WorldCenter = Point{0, -24}},
              {.Wall = Limewash(Powder), .Dado = Boards(Sky), .Floor = Planks(Pine), .Trim = Enamel});
    StudyCorner(room);
    room.Put(Bed(Teak, Gingham(Sky)), {30, 130});
    room.Put(Topped(Drawers(18, 1, Teak), 8, {BuzzingPhone()}), {62, 124});
    room.Object("Telepon Dimas", {62, 124});
    room.Hang(Laundry(), {34, 36});
    room.Hang(Poster("LULUS!", Thing(R"(
        ....NNN....
        .NNNOONNNN.
        NNOOOOOONNy
        ..NNNNNNN.y
        ..NNNNNNN.y
        ...NNNNN..z)"),
                     Brass),
              {76, 36});
    room.Put(Topped(Cupboard(36, 44, Teak), 6, {Helmet(Scarlet), Carton(14, 6)}), {244, 96});
    room.Put(Topped(Shelves(24, Pine, {Books, Books}), 5, {Seedling()}), {210, 94});
    room.HangLamp(Pendant(4, Enamel), {214, 14});
    room.Lay(Rug(84, 46, Weave(Bamboo), Green), {142, 146});
    room.Put(Topped(Form(40, Teak), 6, {InstantNoodles(), Coffee(), Papers()}), {232, 156});
    room.Put(RiceCooker(), {256, 176});
    room.Put(StandingFan(), {18, 164});
    room.Put(Backpack(Green), {64, 150});
    room.Put(Row({Bucket(Pink), Carton(22, 10, "MIE")}, 1), {244, 206});
    room.Lay(Sandals(Green), {168, 198});
    room.Put(DoorSign(), {74, 206});
    room.Object("Papan arah", {74, 206});
    room.Person("Dimas", {164, 140});
    room.Person("Discovery", {204, 186});
    room.Exit(136, "Lantai 1 kos", Doormat(Sky), "TURUN");
    return room.Finish();
}

} // namespace Dovi::Art::City::Indoors
