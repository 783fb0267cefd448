#include "city/rooms/Rooms.h"
#include "city/rooms/kit/Kit.h"

namespace Dovi::Art::City::Indoors {

namespace {

constexpr int WallFoot = 88;

Canvas MenuBoard() {
    Canvas board = WritingBoard(140, 52, Hex(0x24403a), Pine);
    DrawTextCentered(board, {0, 6, 140, 7}, "WARUNG BU SITI", Gold[2], Font::Large);
    board.HLine(22, 15, 96, Teal[2]);
    WritePrices(board, {6, 18, 62, 0},
                {{"NASI TELUR", "12RB"}, {"BAKSO", "15RB"}, {"SOTO AYAM", "16RB"}, {"GEPREK", "18RB"}}, Paper, Gold[1]);
    WritePrices(board, {75, 18, 59, 0},
                {{"ES TEH", "6RB"}, {"AIR", "9RB"}, {"JUS JERUK", "10RB"}, {"ES CAMPUR", "12RB"}}, Teal[3], Gold[1]);
    board.VLine(71, 18, 26, Teal[1]);
    for (int x : {12, 124})
        board.Blit(Flat(".t.t. ttzt. .ttt. C.t.C"), {x, 7});
    return board;
}

/// The day's dishes behind glass, under a lace valance that keeps the flies off.
Canvas FoodCase() {
    Canvas glass = GlassCase(84, Teak,
                             {{FriedChicken(), Fritters(), ChilliEggs(), Greens(), Fritters()},
                              {Greens(), Soup(), RiceAndEgg(), FriedChicken(), ChilliEggs(), Soup()}});
    glass.Tile(Flat("mWmm m.ml .ml."), {2, 5, 82, 3});
    return With(Counter(88, Pine, Teal, "SEDIA NASI RAMES"), {{glass, {45, 10}}});
}

Canvas Stove() {
    Canvas bench = Block(96, 10, 17, Enamel, Enamel);
    bench.Blit(Swatch(94, 14, Tiles(Powder, 6, 5)), {0, 12});
    bench.Fill({8, 13, 26, 14}, Ebony[0]);
    bench.Stand(GasBottle(), {15, 27});
    bench.Stand(GasBottle(), {27, 27});
    bench.Paint({54, 13, 30, 13},
                [](int x, int y) { return Mix(Gingham(Scarlet)(x, y), Rose[0], x % 5 ? 0.1f : 0.4f); });
    Bevel(bench, {4, 3, 36, 6}, Iron);
    const Canvas steam = Flat(R"(
        ..1...
        .1..1.
        .1..1.
        ..1..1
        ..1..1
        .1..1.
        .1....)",
                              Ramp{White.WithAlpha(170)});
    return With(Inked(bench), {{Wok(), {14, 7}},
                               {Stockpot(), {33, 7}},
                               {steam, {33, -5}},
                               {RiceCooker(), {56, 9}},
                               {Thermos(), {72, 9}},
                               {Teapot(), {86, 9}}});
}

Canvas Utensils() {
    return Thing(R"(
        ddddddddddddddddddddddddddddd
        ..P.....c......N.......k.....
        ..P.....c......N......mWm....
        ..P.....c......N......mml....
        ..P.....c....OOON....srmWm...
        ..P....ddc..OPOOON...ssrml...
        .QQP...ddc..OOOOON....Wmsr...
        .QPO...dcb..OOOONN....mlrr...
        ..O..........NNNN......w.....
        .......................v.....)");
}

/// The kitchen that needs mending: a leak has stained the wall, and a bucket catches it.
void Kitchen(Room& room) {
    room.Cover({306, 50, 120, WallFoot - 50}, Tiles(Enamel, 7, 7));
    room.Cover({306, WallFoot, 120, 36}, Tiles(Plaster, 10, 9));
    room.Ground().Glow({304, 34, 44, 56}, WarmInk.WithAlpha(90), 2);
    room.Ground().Glow({392, -14, 36, 70}, Teal[0].WithAlpha(90), 2);
    room.Hang(Pilaster(WallFoot - 8, Teak), {302, WallFoot / 2 + 4});
    room.Hang(WallShelf(50, Teak, Jars), {338, 32});
    room.Hang(Utensils(), {332, 50});
    room.Hang(WallShelf(44, Teak, Crockery, 3), {388, 48});
    room.Put(Stove(), {360, 102});
    room.Light({328, 72}, 30);
    room.Put(Bucket(Scarlet), {417, 104});
    for (int y : {60, 76, 89})
        room.Ground().Blit(Flat("M L L"), {417, y});
    room.Put(With(RiceSack(), {{Bananas(), {-3, 15}}}), {412, 128});
}

void Counters(Room& room) {
    room.Put(FoodCase(), {362, 178});
    room.Put(Topped(Counter(46, Pine, Teal, "KASIR"), 9, {Till(), Calculator(), CrackerTin(Sky)}), {295, 178});
    room.Person("Bu Siti", {258, 156});
    room.Hang(Sachets(6), {268, 46});
    room.Put(Topped(Cupboard(30, 20, Teal), 6, {Television()}), {270, 102});
    room.Put(Pile({Carton(15, 8), Carton(22, 10, "TELUR")}, -6), {412, 221});
    room.Put(SleepingCat(Roof), {384, 192});
}

/// A long table under flowered oilcloth, with stools behind and a plank in front.
void LongTable(Room& room, Point foot, const Surface& cloth, const std::vector<Canvas>& things) {
    for (int x : {-20, 0, 20})
        room.Put(Stool(x ? Scarlet : Sky), foot + Point{x, -33});
    room.Put(Topped(CoveredTable(68, 16, cloth), 14, things), foot + Point{0, -9});
    room.Put(Form(60, Teak), foot);
}

void Tables(Room& room) {
    room.HangWindow(Curtained(Window(60, 46, Teal), Pink), {54, 46});
    room.Put(Topped(CoveredTable(38, 15, Gingham(Scarlet)), 13, {Flowers(Brass), Condiments(), Tissues()}), {54, 112});
    room.Put(Chair(Teak, Facing::East), {27, 110});
    room.Put(Chair(Teak, Facing::West), {81, 110});
    room.Object("Meja jendela", {54, 112});

    LongTable(room, {62, 196}, Gingham(Green), {Soup(), IcedTea(), CrackerTin(Scarlet), Condiments(), Bananas()});
    LongTable(room, {160, 172}, Gingham(Sky), {Folder(Brass), Tissues(), Fritters(), Teapot(), Coffee()});
    room.Object("Map pengaduan", {130, 158});
    room.Person("Naya", {112, 140});
}

} // namespace

Place Warung() {
    Room room({.Area = "Dalam Warung Bu Siti",
               .File = "DalamWarung",
               .TilesWide = 27,
               .TilesHigh = 15,
               .WorldCenter = Point{60, -24}},
              {.Wall = Weave(Bamboo),
               .Dado = Boards(Teal),
               .Floor = Tiles(Ramp{Clay[1], Hex(0xa87450), Hex(0xc89868), Hex(0xdcb484)}),
               .WallFoot = WallFoot,
               .DadoHeight = 26});
    Kitchen(room);
    Counters(room);
    Tables(room);
    room.Hang(MenuBoard(), {174, 52});
    room.Object("Papan menu", {174, WallFoot + 2});
    room.HangLamp(Pendant(6, Green), {140, 14});
    room.HangLamp(Pendant(6, Green), {208, 14});
    room.Light({160, 146}, 70);
    room.Light({340, 160}, 70);
    room.Hang(WallFan(), {268, 20});
    room.Hang(Gecko(), {100, 17});
    room.Hang(Calendar(), {96, 42});
    room.Put(Dispenser(), {244, 100});
    room.Put(LeafyPlant(), {18, 222});
    room.Put(Palm(), {262, 223});
    room.Put(Broom(), {12, 140});
    room.Lay(Sandals(Sky), {176, 212});
    room.Person("Discovery", {326, 208});
    room.Exit(216, "Depan warung", Doormat(Ebony, "MONGGO"), "KELUAR");
    return room.Finish();
}

} // namespace Dovi::Art::City::Indoors
