/*
 * Builds the cafe's interior as a Place. Helpers draw the mural, the coffee machine, the till
 * drawer and the price board as canvases, while CafeTable works on the Room itself and places a
 * table with its chairs and light. Cafe() lays out a tiled service area on the left with two
 * counters, a sofa corner on the right and two cafe tables towards the front, then returns what
 * Finish() gives.
 */
#include "city/rooms/Rooms.h"
#include "city/rooms/kit/Kit.h"

namespace Dovi::Art::City::Indoors {

namespace {

/// The dusk the cafe is named for, painted on its wall.
Canvas Mural() {
    constexpr Ramp Sunset{Rose[0], Rose[1], Roof[2], Roof[3], Gold[2]};
    Canvas mural(92, 40);
    mural.Gradient(mural.Bounds(), Sunset, 0, 4.6f);
    mural.Ellipse({37, 18, 18, 18}, Cream[3]);
    // The far hills are painted first and the nearer ones over their foot. Both shapes run down to
    // y 40 at either side, so no sky shows beneath them.
    mural.Polygon({{0, 40}, {0, 31}, {16, 21}, {21, 22}, {44, 36}, {60, 32}, {74, 24}, {92, 33}, {92, 40}}, Rose[0]);
    mural.Polygon({{0, 40}, {0, 36}, {26, 33}, {52, 38}, {92, 35}, {92, 40}}, Sky[0]);
    // The name is drawn twice: the dark copy one pixel right and down, then the light one over it,
    // which leaves the first as a shadow. In the other order the shadow would cover the letters.
    DrawTextCentered(mural, {1, 5, 92, 7}, "KAFE SENJA", Rose[0], Font::Large);
    DrawTextCentered(mural, {0, 4, 92, 7}, "KAFE SENJA", Cream[3], Font::Large);
    mural.Blit(Flat("r.r...... .r....r.r .......r."), {60, 16});
    return Framed(mural, Ebony);
}

Canvas EspressoMachine() {
    return Thing(R"(
        ..ml.ml.ml..............
        QWQQQQQQQQQQQQQP..WMML..
        wwwwwwwwwwwwwwvv..MbaL..
        wmOwwwzwzwwmOwvv..MaaL..
        vvvvvvvvvvvvvvuu...ON...
        PNNQQPNNNQQPNNPO..OOON..
        PN##b#NNN#b##NPO..OQON..
        PNNmmlNNNmmlNNPO..O##N..
        QQQQQQQQQQQQQQPO..OOON..)");
}

/// The drawer where the cafe's money and its owner's are all one heap.
Canvas OverfullDrawer() {
    return Thing(R"(
        ...DC..Wm.ts.
        .LKDCtsWmLKs.
        aLKyCtsmlLKya
        ddddddddddddc
        cccccyycccccb)");
}

Canvas CoffeeMenu() {
    Canvas board = WritingBoard(58, 30, Iron[1], Pine);
    WritePrices(board, {6, 5, 46, 0}, {{"TUBRUK", "8"}, {"KOPI SUSU", "15"}, {"TEH TARIK", "12"}}, Paper, Gold[1]);
    return board;
}

// Places a whole set from one foot point. For {224, 188} the chairs go to {203, 185} and {245,
// 185}, facing each other across the table, and the light to {224, 174}.
void CafeTable(Room& room, Point foot, const std::vector<Canvas>& things) {
    room.Put(Chair(Bamboo, Facing::East), foot + Point{-21, -3});
    room.Put(Chair(Bamboo, Facing::West), foot + Point{21, -3});
    room.Put(Topped(RoundTable(28, Plaster), 12, things), foot);
    room.Light(foot + Point{0, -14}, 40);
}

} // namespace

Place Cafe() {
    Room room({.Area = "Kafe Senja", .File = "J3S_KafeSenja"},
              {.Wall = Bricks(Clay, Hex(0xb08e70)), .Dado = Boards(Ebony), .Floor = Parquet(Teak), .Trim = Ebony});
    // These tiles replace the parquet from x 6 to 108 and y 80 to 156, an area that takes in the
    // foot points of both counters, at y 90 and 152.
    room.Cover({6, 80, 102, 76}, Tegel(Hex(0xb4a484), Hex(0x84907c), Hex(0x7c6c5c)));
    room.Hang(CoffeeMenu(), {40, 30});
    room.Hang(WallShelf(42, Pine, Jars), {96, 26});
    room.Hang(WallShelf(42, Pine, Crockery), {96, 44});
    room.Hang(Mural(), {200, 36});
    room.HangLamp(Pendant(16, Brass), {134, 20});
    room.Light({200, 44}, 64);
    room.Hang(HangingPlant(), {257, 17});
    room.Put(Topped(Counter(104, Pine, Ebony), 9, {EspressoMachine(), Teapot(), Coffee(), Coffee(), Seedling()}),
             {60, 90});
    // The points inside the list are measured on the counter, not in the room. The drawer shares x
    // 80 with the till and lies 11 lower, so it appears pulled out beneath it; shift both
    // together.
    room.Put(With(Counter(96, Pine, Teal), {{GlassCase(38, Brass, {{Cake(), Cake(), Cake()}}), {22, 10}},
                                            {Till(), {80, 9}},
                                            {OverfullDrawer(), {80, 20}},
                                            {Papers(), {58, 9}}}),
             {55, 152});
    room.Light({60, 120}, 66);
    room.Person("npc:bayu", {118, 134});
    room.Lay(Rug(100, 44, Batik(Scarlet), Brass), {204, 116});
    room.Put(With(Sofa(4, Green), {{SleepingCat(Cream), {60, 20}}}), {202, 100});
    room.Put(Topped(Form(46, Pine), 6, {Coffee(), Laptop(), Cake()}), {202, 128});
    room.Put(Palm(Teal), {146, 96});
    room.Put(SnakePlant(), {254, 96});
    CafeTable(room, {224, 188}, {Coffee(), Seedling()});
    // A third seat, 15 below the table's foot point. CafeTable places just the two side chairs, so
    // this one has to be moved by hand with its table.
    room.Put(With(Stool(Ebony), {{SeatedAway(Head::Headscarf, Sky), {6, 5}}}), {218, 203});
    CafeTable(room, {68, 204}, {IcedTea(), OpenBook(Roof)});
    room.Put(LeafyPlant(), {18, 206});
    room.Exit(136, "Jalan Kafe", Doormat(Teal, "NGOPI"));
    return room.Finish();
}

} // namespace Dovi::Art::City::Indoors
