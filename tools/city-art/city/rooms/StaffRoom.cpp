/*
 * Builds the lecturers' room as a Place. Consultations paints the notice board, and Workplace sets
 * up a desk with its chair, once for each of the two desks, straight onto the Room it is given.
 * StaffRoom adds the rest and calls Finish at the end.
 */
#include "city/rooms/Rooms.h"
#include "city/rooms/kit/Kit.h"

namespace Dovi::Art::City::Indoors {

namespace {

Canvas Consultations() {
    Canvas board = WritingBoard(62, 34, Paper, Steel);
    DrawTextCentered(board, {0, 5, 62, 5}, "BIMBINGAN", Sky[1]);
    WritePrices(board, {6, 14, 50, 0}, {{"HANA", "ADA"}, {"FADLI", "LUAR"}}, Ink, Red[1]);
    return board;
}

void Workplace(Room& room, Point foot, const Ramp& chair, const std::vector<Canvas>& things) {
    // The chair goes 22 pixels above the desk's foot, on its far side: a desk at {66, 160} gets
    // its chair at {66, 138}.
    room.Put(Chair(chair), foot + Point{0, -22});
    room.Put(Topped(Desk(62, Teak), 12, things), foot);
}

} // namespace

Place StaffRoom() {
    Room room({.Area = "Ruang Dosen", .File = "K1D_RuangDosen"},
              {.Wall = Stripes(Mint), .Dado = Panels(Teak, 22), .Floor = Parquet(Pine)});
    room.Put(Topped(Shelves(70, Ebony, {Books, Books, Binders, Books}), 5, {Globe(), Trophy(), Seedling()}), {44, 94});
    room.HangWindow([](Hour hour) { return Blinded(Window(46, 44, Teak, hour), Cream, hour); }, {114, 38});
    room.Hang(Consultations(), {180, 40});
    room.Hang(AirConditioner(), {238, 19});
    room.Hang(Row({Certificate(), Certificate()}, 3), {238, 36});
    // The gap of -1 lets the two cabinets overlap by a pixel, so that they read as one block.
    room.Put(
        Row({Topped(Drawers(18, 3, Steel), 7, {PaperStack()}), Topped(Drawers(18, 3, Steel), 7, {Seedling()})}, -1),
        {244, 94});
    room.Put(Dispenser(), {212, 94});
    room.Put(Topped(Cupboard(34, 12, Teak), 7, {Thermos(), Coffee(), Coffee()}), {180, 94});
    room.Put(Palm(), {146, 94});
    room.Lay(Rug(96, 56, Batik(Teal), Ebony), {70, 146});
    // Bu Hana is halfway through a class's papers.
    Workplace(room, {66, 160}, Scarlet,
              {Pile({PaperStack(), PaperStack()}, -5), Papers(), DeskLamp(), Coffee(), Pencils()});
    // Workplace adds no light, so the desk with the lamp gets its own here; moving that desk means
    // moving this too.
    room.Light({70, 136}, 44);
    room.Person("npc:hana", {112, 146});
    Workplace(room, {222, 152}, Sky, {Monitor(), BookPile(), Folder(Scarlet)});
    room.Put(With(Sofa(2, Clay), {{Folder(Sky), {30, 20}}}), {212, 205});
    room.Put(LeafyPlant(Enamel), {252, 206});
    room.Put(Row({Pile({PaperStack(), Carton(32, 10, "SKRIPSI")}, -6), Carton(18, 10, "UAS")}), {36, 206});
    room.Exit(136, "Lobi Kampus", Doormat(Ebony));
    return room.Finish();
}

} // namespace Dovi::Art::City::Indoors
