/*
 * Builds a campus washroom and returns it as a finished Place. The helpers each return one
 * picture: cubicles, basins, a warning sign, a mop, and the water and footprints on the floor.
 * Most are layered by hand, with later strokes covering earlier ones, so the order of calls inside
 * them matters. Washroom then places them in the Room, using Lay for flat things such as puddles
 * and Put for those that stand, and ends with Finish.
 */
#include "city/rooms/Rooms.h"
#include "city/rooms/kit/Kit.h"

namespace Dovi::Art::City::Indoors {

namespace {

/// An open cubicle: a squat pan, a tiled tub of water under its tap, and a dipper on the rim.
Canvas OpenCubicle() {
    Canvas cubicle = Swatch(34, 54, Tiles(Powder, 6, 6));
    // The wall tiles fill the whole swatch first and the floor tiles replace y 38 to 53. The
    // outlined tub placed later reaches y 42, so it stands on the floor and not at its very edge.
    cubicle.Blit(Swatch(34, 16, Tiles(Steel, 5, 4)), {0, 38});
    cubicle.Blit(Thing(R"(
        ...NOOOOOP....
        ...O.....P....
        .........P....
        ........NQN...
        .........L....)"),
                 {14, 8});
    cubicle.Blit(Thing(R"(
        WWWWWWWWWWWWWWWWm
        WJJKKKKKKKKKKKJWm
        WJKKLLLKKKKKLKJWm
        WmJJJJJJJJJJJJJmm
        WWWWWWWWWWWWWWWWm
        HHHHGHHHHGHHHHGHF
        HHHHGHHHHGHHHHGHF
        GGGGGGGGGGGGGGGGF
        HHGHHHHGHHHHGHHHF
        HHGHHHHGHHHHGHHHF
        GGGGGGGGGGGGGGGGF
        HHHHGHHHHGHHHHGHF
        HHHHGHHHHGHHHHGHF
        GGGGGGGGGGGGGGGGF
        HHGHHHHGHHHHGHHHF
        HHGHHHHGHHHHGHHHF
        FFFFFFFFFFFFFFFFF)"),
                 {16, 24});
    // Comes after the tub because it rests across the rim: its rows start at y 21 and the tub's at
    // 24.
    cubicle.Blit(Thing(R"(
        .vvvv.......
        vwwwwvvvvvvv
        uvvvvu......
        .uuuu.......)"),
                 {17, 21});
    cubicle.Blit(Thing(R"(
        .OO.......OO.
        .PO.WWWWW.PO.
        .OOWWmmmmWOO.
        .PWWm#%%mWWP.
        .OOWWmmmmWOO.
        .PO.WWWWW.PO.)"),
                 {1, 44});
    // The shade goes on last so that it also falls on the fittings. The side strip starts at y 5,
    // where the top one ends, since a corner covered by both would be darkened twice.
    cubicle.Fill({0, 0, 34, 5}, Dark(70));
    cubicle.Fill({0, 5, 4, 49}, Dark(70));
    return Framed(cubicle, Teal);
}

Canvas ShutCubicle(std::string_view plate) {
    Canvas door(34, 54, Ink);
    // The door panel stops at y 49, and the four rows of Ink left below it form the dark gap under
    // the door.
    Bevel(door, {1, 1, 32, 49}, Teal);
    // y is the canvas row, so the shades repeat every three rows. Row 36 gives Teal[0] and so does
    // row 45, which closes the ten rows on the shade they began with.
    door.Paint({6, 36, 22, 10}, [](int, int y) { return Teal[y % 3]; });
    door.Blit(Flat("QmP QwP PPO"), {27, 26});
    door.Stand(Notice({plate}, Paper, Red[1]), {17, 20});
    return Framed(door, Teal);
}

Canvas Basins() {
    const Canvas basin = Thing(R"(
        .......QWP......
        ........P.......
        ..WWWWWWPWWWWm..
        WWmQQQQQQQQQlmWm
        WmQlllllllllmmWm
        .WWmmmmOOmmmWWm.
        ..mWWWWWWWWmml..)");
    return Topped(Counter(84, Stone, Teak), 10, {basin, Thing(".QQ .P. tts tWs tts"), basin, Flowers(Brass), basin});
}

Canvas WetFloorSign() {
    Canvas sign(24, 25);
    // Two shapes, the darker one first. The lighter face is up to 2 pixels smaller at the right
    // and bottom, and the dark strip left there gives the board its thickness.
    sign.Polygon({{4, 0}, {20, 0}, {24, 25}, {0, 25}}, Gold[0]);
    sign.Polygon({{4, 0}, {19, 0}, {22, 23}, {0, 23}}, Gold[1]);
    sign.HLine(8, 2, 8, WarmInk);
    sign.Blit(Flat(R"(
        ....v....
        ...v.v...
        ...v#v...
        ..v.#.v..
        ..v.#.v..
        .v.....v.
        .v..#..v.
        vvvvvvvvv)"),
              {7, 5});
    // The box is 23 wide like the lighter face, not 24 like the sign, so the word is centred on
    // the front.
    DrawTextCentered(sign, {0, 16, 23, 5}, "LICIN", WarmInk);
    return Inked(sign);
}

Canvas Mop() {
    // The handle is 19 high plus its outline. Pile draws the first item last, so with a gap of -2
    // the handle covers the top two rows of the mop head and leaves no break.
    return Pile({Inked(Canvas(1, 19, Sky[2])), Thing("..KKK.. .mWmml. mWlmlml mlmlmkl m.mk.kl")}, -2);
}

/// Spilt water darkens the tiles a little and catches the lamp at its near edge.
Canvas Puddle(int width) {
    const int height = width / 3;
    Canvas water(width, height);
    const Pixel wet = Powder[0].WithAlpha(70), shine = White.WithAlpha(150);
    // All sizes derive from the width, multiplying before dividing to lose less in rounding: for
    // 27, 27 * 3 / 5 is 16, while 27 / 5 * 3 would be 15. A width of 48 gives a height of 16 and
    // ellipses 28, 32 and 16 wide.
    water.Ellipse({0, height / 4, width * 3 / 5, height * 3 / 4}, wet);
    water.Ellipse({width / 3, 0, width * 2 / 3, height * 2 / 3}, wet);
    water.Ellipse({width / 6, height / 2, width / 3, height / 2}, wet);
    water.HLine(width / 2, 2, width / 4, shine);
    water.HLine(width * 2 / 5, 3, 3, shine);
    water.HLine(width / 8, height / 2 + 1, width / 6, shine);
    return water;
}

/// Wet soles from the tub, walking off towards the basins.
Canvas Footprints() {
    Canvas trail = Flat(R"(
        .K......................
        KKK.....................
        KK....K.................
        .....KKK................
        ......KK..K.............
        .........KKK............
        ..........KK.....K......
        ................KKK.....
        .................KK..K..
        ....................KKK.
        .....................KK.)");
    // The sheet is drawn solid and then made see-through by swapping one exact colour. The letter
    // used in the sheet and the colour named here must go on matching, or the prints stay solid.
    trail.Replace(Sky[1], Powder[0].WithAlpha(120));
    return trail;
}

} // namespace

Place Washroom() {
    Room room({.Area = "Toilet Kampus", .File = "K1T_Toilet", .TilesHigh = 12}, {.Wall = Tiles(Enamel, 10, 8),
                                                                                 .Dado = Tiles(Teal, 10, 6),
                                                                                 .Floor = Tiles(Powder, 12, 10),
                                                                                 .Trim = Teal,
                                                                                 .DadoHeight = 28,
                                                                                 .Polished = true});
    // The -2 overlaps the frames by two columns, so neighbouring cubicles share a partition.
    room.Put(Row({ShutCubicle("ISI"), OpenCubicle(), ShutCubicle("RUSAK")}, -2), {66, 90});
    // Hung as a plain picture with no hour passed, so unlike a HangWindow function it has nothing
    // to vary with the time of day.
    room.Hang(Window(70, 18, Enamel), {66, 20});
    room.Hang(Mirror(76, 24, Pine), {190, 42});
    room.HangLamp(TubeLight(), {190, 20});
    room.Put(Basins(), {190, 98});
    room.Hang(Poster("CUCI", Thing("..M.. .MML. MWMLL MMLLK .LLK."), Sky), {249, 36});
    room.Hang(HangingPlant(), {136, 20});
    room.Put(Bin(Steel), {136, 92});
    room.Put(SnakePlant(Teal), {250, 96});
    room.Lay(Rug(70, 16, Weave(Teal), Teal), {190, 110});
    room.Lay(Sandals(Scarlet), {28, 100});
    room.Light({120, 124}, 80);
    room.Lay(Puddle(48), {100, 122});
    room.Lay(Puddle(27), {74, 143});
    room.Lay(Footprints(), {80, 100});
    room.Lay(Flat("OOOOOOO OQNQNQO ONQNQNO OQNQNQO OOOOOOO"), {138, 112});
    room.Put(WetFloorSign(), {56, 130});
    room.Person("npc:karjo", {166, 136});
    room.Put(Row({Bucket(Brass), Mop()}, -2), {192, 140});
    // Pak Karjo's corner, with the book in which he writes up each day's money.
    room.Put(Topped(Form(40, Teak), 6, {OpenBook(Green), Coffee(), Thermos()}), {200, 173});
    room.Put(Topped(Shelves(34, Steel, {Drinks, Medicines}), 5, {Tissues(), Tissues()}), {247, 175});
    room.Put(Row({Palm(Teal), Carton(28, 10, "SABUN"), Bucket(Scarlet)}), {44, 175});
    room.Exit(136, "Lobi Kampus", Doormat(Teal));
    return room.Finish();
}

} // namespace Dovi::Art::City::Indoors
