/*
 * Builds the inside of a food stall and returns it as a finished Place. One set of helpers returns
 * pictures such as the menu board, food case and stove. Kitchen, Counters, LongTable and Tables
 * instead take the Room by reference and furnish one area of it, all in the same room pixel
 * coordinates. Warung creates the Room, runs the three area functions, adds what belongs to the
 * whole room, and calls Finish last.
 */
#include "city/rooms/Rooms.h"
#include "city/rooms/kit/Kit.h"

namespace Dovi::Art::City::Indoors {

namespace {

constexpr Ramp Ochre{Clay[1], Hex(0xa4845c), Hex(0xc8ac7c), Cream[2]};
constexpr Ramp Brick{Clay[1], Hex(0x9c7452), Hex(0xb88c64), Cream[1]};
// The y where wall meets floor. The Room is given this value, and Kitchen cuts its own wall and
// floor coverings to it, so both must keep using the constant or the kitchen's tiles will part
// from the rest of the wall line.
constexpr int WallFoot = 88;

Canvas MenuBoard() {
    Canvas board = WritingBoard(140, 52, Hex(0x24403a), Pine);
    DrawTextCentered(board, {0, 6, 140, 7}, "WARUNG BU SITI", Gold[2], Font::Large);
    // Centred by hand: (140 - 96) / 2 = 22.
    board.HLine(22, 15, 96, Teal[2]);
    WritePrices(board, {6, 18, 62, 0},
                {{"NASI TELUR", "12RB"}, {"BAKSO", "15RB"}, {"SOTO AYAM", "16RB"}, {"GEPREK", "18RB"}}, Paper, Gold[1]);
    WritePrices(board, {75, 18, 59, 0},
                {{"ES TEH", "6RB"}, {"AIR", "9RB"}, {"JUS JERUK", "10RB"}, {"ES CAMPUR", "12RB"}}, Teal[3], Gold[1]);
    // The left price column ends before x 68 and the right one starts at 75, so this line at 71
    // runs down the space between them.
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
    // Tiled on after the case has been built with its dishes, so the lace lies in front of the
    // food and not behind it.
    glass.Tile(Flat("mWmm m.ml .ml."), {2, 5, 82, 3});
    return With(Counter(88, Pine, Teal, "SEDIA NASI RAMES"), {{glass, {45, 10}}});
}

Canvas Stove() {
    Canvas bench = Block(96, 10, 17, Enamel, Enamel);
    bench.Blit(Swatch(94, 14, Tiles(Powder, 6, 5)), {0, 12});
    // The dark opening must be filled before the gas bottles are stood in it. It spans y 13 to 26,
    // and the bottles' feet are at 27, its bottom edge.
    bench.Fill({8, 13, 26, 14}, Ebony[0]);
    bench.Stand(GasBottle(), {15, 27});
    bench.Stand(GasBottle(), {27, 27});
    // Every fifth column takes a stronger share of Rose, which reads as folds in the cloth. With x
    // running from 54 to 83 the folds fall at 55, 60, 65, 70, 75 and 80.
    bench.Paint({54, 13, 30, 13},
                [](int x, int y) { return Mix(Gingham(Scarlet)(x, y), Rose[0], x % 5 ? 0.1f : 0.4f); });
    Bevel(bench, {4, 3, 36, 6}, Iron);
    // The sheet uses just the digit 1, so a ramp given a single colour is enough. That colour is
    // see-through, and With casts shadows from fully opaque pixels alone, so the steam throws none
    // on the pot.
    const Canvas steam = Flat(R"(
        ..1...
        .1..1.
        .1..1.
        ..1..1
        ..1..1
        .1..1.
        .1....)",
                              Ramp{White.WithAlpha(170)});
    // The steam shares x 33 with the stockpot and has its foot at -5, above the bench's top edge.
    // With enlarges the picture upwards to make room, so the result is taller than the bench.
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

/// Garlic, chillies or shallots on a string.
Canvas Strung(const Ramp& bulbs) {
    // The digits take the bulbs' ramp while the letter d keeps its own colour, so one sheet serves
    // for three kinds of bulb on the same string.
    return Thing(R"(
        ..d..
        ..d..
        .43..
        4332.
        33243
        .4332
        43322
        33243
        .4332
        .332.
        ..d..)",
                 bulbs);
}

/// The kitchen that needs mending: a leak has brought the plaster down, and a bucket catches it.
void Kitchen(Room& room) {
    // The coverings go on first because the shelves, stains and drips below are drawn over them.
    // Limewash fills y 10 to 51 and tiles fill 52 to 87, up to WallFoot; the line at 51 then marks
    // the seam.
    room.Cover({306, 10, 120, 42}, Limewash(Cream));
    room.Cover({306, 52, 120, WallFoot - 52}, Tiles(Enamel, 7, 7));
    room.Ground().HLine(306, 51, 120, Teal[2]);
    room.Cover({310, WallFoot, 116, 72}, Tiles(Ramp{Stone[1], Plaster[0], Hex(0xb0a898), Plaster[2]}, 8, 6));
    // Dampness rises to the right and falls downwards, with noise to roughen the edge. Before
    // noise, the top right corner (425, 10) scores 33 / 50 = 0.66 and shows brick, while the
    // bottom left (392, 49) scores -39 / 60 = -0.65 and stays Clear. In between come a thin rim of
    // broken plaster above 0.36 and a faint stain above 0.15. The brick surface is made once in
    // the capture, not once per pixel.
    room.Ground().Paint({392, 10, 34, 40}, [bricks = Bricks(Clay, Plaster[1])](int x, int y) {
        const float damp = Noise(x, y, 5) * 0.5f + float(x - 392) / 50 - float(y - 10) / 60;
        return damp > 0.42f ? bricks(x, y) : damp > 0.36f ? Cream[0] : damp > 0.15f ? Teal[1].WithAlpha(50) : Clear;
    });
    room.Hang(Pilaster(WallFoot - 8, Teak), {302, WallFoot / 2 + 4});
    room.Hang(WallShelf(50, Teak, Jars), {338, 34});
    room.Hang(Utensils(), {330, 52});
    room.Hang(WallShelf(44, Teak, Crockery, 3), {384, 56});
    room.Hang(Row({Strung(Enamel), Strung(Scarlet), Strung(Pink)}), {380, 26});
    room.Put(Stove(), {360, 102});
    room.Light({328, 72}, 40);
    room.Put(Bucket(Sky), {417, 104});
    // The drips fall at x 416, in line with the bucket at 417. Shift one and the other has to
    // follow.
    for (int y : {56, 72, 86})
        room.Ground().Blit(Flat(".L. LML KLK"), {416, y});
    room.Put(Row({RiceSack(), Bananas()}, -2), {412, 128});
}

/// Syrups, a jar of iced tea and the cast-iron ice shaver.
Canvas DrinksTable() {
    const Canvas shaver = Thing(R"(
        ..LLLK.....
        .L.KK.KJ...
        .L.KK.KJQQw
        ..KKKJ....w
        .LLLLKKJ...
        .LWMWM.J...
        .LMWMM.J...
        .LLLLKKJ...
        .L.ts..J...
        .Lmmml.J...
        LLLLLKKJJ..)");
    // Only the digits in the sheet are the drink and take the ramp; the glass, lid and base are
    // letters and look alike in all three jars.
    const auto jar = [](const Ramp& drink) {
        return Thing(R"(
            ..QQP..
            .QQQPP.
            WMMMMML
            W433W2L
            W43332L
            M4W332L
            M33322L
            M33222L
            .LLLLK.)",
                     drink);
    };
    return Topped(Cupboard(46, 16, Teal), 7, {shaver, jar(Roof), jar(Green), jar(Pink)});
}

Canvas WashStand() {
    const Canvas jar = Thing(R"(
        ....ih....
        ..ihhhgg..
        ...gggf...
        .iihhhhgg.
        iihhhhhggf
        ihhzhzhggf
        ihhhhhhgQQ
        hhhhhhggfP
        .hhhgggff.
        ..gggfff..)");
    return With(Stool(Teak), {{jar, {6, 5}}});
}

void Counters(Room& room) {
    room.Put(FoodCase(), {380, 178});
    room.Put(Topped(Counter(54, Pine, Teal, "KASIR"), 9, {Till(), OpenBook(Ebony), CrackerTin(Sky)}), {309, 178});
    room.Person("Bu Siti", {266, 166});
    room.Hang(Sachets(6), {270, 50});
    room.Put(DrinksTable(), {270, 102});
    // The gap of -4 lets the upper crate cover the top four rows of the lower one. The -1 makes
    // neighbours in the row overlap by one column, so their outlines merge instead of doubling.
    room.Put(
        Row({Pile({BottleCrate(Scarlet), BottleCrate(Scarlet)}, -4), BottleCrate(Brass), Carton(22, 10, "TELUR")}, -1),
        {394, 223});
    room.Put(SleepingCat(Roof), {344, 220});
    room.Put(Row({WashStand(), Bin(Green)}, 1), {282, 223});
}

/// A long table under checked oilcloth, with stools behind and a plank in front.
void LongTable(Room& room, Point foot, const Surface& cloth, const std::vector<Canvas>& things) {
    // x is 0 for the middle stool alone, so that one is Sky and the outer two are Scarlet.
    for (int x : {-20, 0, 20})
        room.Put(Stool(x ? Scarlet : Sky), foot + Point{x, -35});
    // Feet run from back to front: stools 35 above the given point, table 9 above it, plank on it.
    // The whole set moves with foot.
    room.Put(Topped(CoveredTable(68, 16, cloth), 14, things), foot + Point{0, -9});
    room.Put(Form(60, Teak), foot);
}

/// A turtle dove, for luck.
Canvas Birdcage() {
    Canvas cage(15, 26);
    cage.VLine(7, 0, 7, Ink);
    cage.RoundedFill({0, 6, 15, 20}, 5, Dark(130));
    cage.Blit(Flat(R"(
        ..QQ....
        .yQ#....
        ..QQPP..
        ..QmPOPO
        ...mQP.O
        ....s...
        dddddddd)"),
              {3, 13});
    // Drawn after the dove, so the bars pass in front of it. They spread from (7, 6), where the
    // hanging cord ends, to x values paired evenly about 7. The tray comes last and covers their
    // lower ends at y 23.
    for (int x : {0, 4, 10, 14})
        cage.Curve({7, 6}, {x, 6}, {x, 23}, Gold[1]);
    Bevel(cage, {0, 22, 15, 4}, Scarlet);
    return cage;
}

/// A bamboo platform where people eat sitting on a mat.
Canvas Lesehan() {
    Canvas platform = Block(84, 42, 7, Bamboo, Bamboo);
    platform.Tile(Flat("3 4 2", Pine).Turned(), {0, 44, 84, 4});
    // The mat is 6 smaller than the platform top both ways, so an offset of 3 leaves an even
    // border.
    platform.Blit(Rug(78, 36, Weave(Mint), Green), {3, 3});
    const Canvas table = Topped(Inked(Block(46, 12, 5, Teak, Teak)), 11, {Teapot(), Coffee(), Fritters()});
    // With draws in list order: cushions, then the low table, then the diner with the lowest foot,
    // who may overlap what is behind.
    return With(Inked(platform), {{Cushion(Teal), {13, 26}},
                                  {Cushion(Roof), {73, 26}},
                                  {table, {43, 27}},
                                  {SeatedAway(Head::Cap, Sky), {36, 41}}});
}

void Tables(Room& room) {
    // The window is handed over as a function of the hour, not as a picture, because both the view
    // and the curtain depend on it.
    room.HangWindow([](Hour hour) { return Curtained(Window(60, 46, Teal, hour), Pink, hour); }, {50, 46});
    room.Hang(Birdcage(), {95, 34});
    room.Put(Topped(CoveredTable(38, 15, Gingham(Scarlet)), 13, {Flowers(Brass), Condiments(), Tissues()}), {50, 114});
    room.Put(Chair(Teak, Facing::East), {23, 112});
    room.Put(Chair(Teak, Facing::West), {77, 112});
    // Uses the same point as the table put above; keep the two equal when moving it.
    room.Object("Meja jendela", {50, 114});

    room.Put(Lesehan(), {50, 223});
    room.Lay(Sandals(Sky), {102, 216});
    LongTable(room, {166, 160}, Gingham(Sky), {Folder(Brass), Tissues(), CrackerTin(Scarlet), Soup(), IcedTea()});
    // The long table's plank has its foot at y 160. This figure is one row nearer the viewer and
    // is put after it, so she sits in front of the plank.
    room.Put(SeatedAway(Head::Headscarf, Teal), {184, 161});
    room.Object("Map pengaduan", {136, 146});
    room.Person("Naya", {104, 136});
    room.Put(Topped(CoveredTable(40, 14, Gingham(Green)), 12, {RiceAndEgg(), Condiments(), Bananas()}), {154, 222});
    room.Put(Stool(Scarlet), {126, 219});
    room.Put(Stool(Sky), {182, 219});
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
               .Floor = Chequers(Ochre, Brick),
               .WallFoot = WallFoot,
               .DadoHeight = 26});
    // These three draw on the one Room in absolute positions, so changing its size or WallFoot
    // means going through their coordinates too.
    Kitchen(room);
    Counters(room);
    Tables(room);
    room.Hang(MenuBoard(), {174, 52});
    room.Object("Papan menu", {174, WallFoot + 2});
    room.HangLamp(Pendant(6, Green), {140, 14});
    room.HangLamp(Pendant(6, Green), {208, 14});
    room.Light({160, 146}, 70);
    room.Light({340, 160}, 70);
    room.Light({52, 104}, 56);
    room.Light({56, 194}, 50);
    room.Hang(WallFan(), {270, 23});
    room.Hang(Gecko(), {174, 17});
    room.Hang(Calendar(), {302, 44});
    room.Put(Topped(Table(24, 8, Teak), 8, {Television()}), {21, 162});
    room.Put(LeafyPlant(), {252, 223});
    room.Person("Discovery", {322, 126});
    room.Exit(216, "Depan warung", Doormat(Teal, "MONGGO"), "KELUAR");
    return room.Finish();
}

} // namespace Dovi::Art::City::Indoors
