/*
 * Builds the fried chicken shop's interior as a Place. Helpers draw the rooster emblem, the menu
 * panels, the fries, the drinks and the fryers, and the food canvases are used again on menus,
 * counters, tables and a poster. Booth places a table with two chairs on the Room it is given.
 * ChickenShop() puts the kitchen and the counter on the left and the booths on the right before it
 * calls Finish().
 */
#include "city/rooms/Rooms.h"
#include "city/rooms/kit/Kit.h"

namespace Dovi::Art::City::Indoors {

namespace {

Canvas Rooster() {
    return Thing(R"(
        ......ww.ww.......
        .....wwwwwwv......
        ......wwwvv.......
        .....WWWWWml......
        ....WWWWWWWml.....
        ..yyWW#WWWWml.....
        zyyyWW#WWWWml...Wm
        ..xxWWWWtWmml..WWl
        ....wWWWWWmmlWWWml
        ...wwWWWWWWWWWWmml
        ...vWWWWWmmmWWWml.
        ...WWWWWlWWWlWmml.
        ...WWWWWWlllWmml..
        ....WWWWWWWmmll...
        .....mmmmmmlll....
        .......y..y.......
        ......yy.yy.......)");
}

Canvas Emblem() {
    Canvas disc(30, 30);
    disc.Ellipse(disc.Bounds(), Gold[2]);
    // The inset leaves a gold rim two pixels wide. The rooster is drawn after both discs, since
    // either of them would cover it.
    disc.Ellipse(disc.Bounds().Inset(2), Roof[2]);
    disc.Stand(Rooster(), {15, 25});
    // The disc is inked before the nameboard joins it, so that call works on the disc alone.
    return Pile({Inked(disc), Nameboard("FFC", Scarlet, Gold[2])}, -5);
}

// The red strip takes the top 8 of 22 rows, and the dish stands on y 20, which leaves 12 rows
// between them. The dish is not scaled here, so a taller picture would run up into the name.
Canvas MenuPanel(std::string_view name, const Canvas& dish) {
    Canvas panel(38, 22, Gold[2]);
    panel.Fill({0, 0, 38, 8}, Red[1]);
    DrawTextCentered(panel, {0, 1, 38, 7}, name, White);
    panel.Stand(dish, {19, 20});
    return Framed(panel, Iron, 1);
}

Canvas Fries() {
    return Thing(R"(
        .z.y.z.
        zyzzyzy
        zyzyyzx
        wwwwwwv
        wwzzywv
        .wwwwv.
        .wwvvu.)");
}

Canvas Soda() {
    return Thing("...W. ..W.. mmmml wwwwv wmmwv wwwwv .wwv.");
}

// One vat canvas serves twice. The two vats and two bags of fries take 14 + 14 + 7 + 7 = 42 of the
// counter's 64 pixels, before any gaps.
Canvas Fryers() {
    const Canvas vat = Thing(R"(
        ......NN......
        ......QP......
        QQQQQQQPQQQQQP
        QxyzhyQPyhzyxP
        QyhhyzhhzyhhyP
        QxyyxyyxyyxyxP
        PPPPPPPPPPPPPO)");
    return Topped(Counter(64, Steel, Steel), 10, {vat, vat, Fries(), Fries()});
}

// The chairs stand 24 to either side of the foot point and face each other: for {228, 112} they go
// to x 204 and 252, both at y 110. An empty meal would simply pass nothing to set on the table.
void Booth(Room& room, Point foot, const std::vector<Canvas>& meal) {
    room.Put(Chair(Scarlet, Facing::East), foot + Point{-24, -2});
    room.Put(Chair(Scarlet, Facing::West), foot + Point{24, -2});
    room.Put(Topped(Table(34, 14, Bamboo), 12, meal), foot);
}

} // namespace

Place ChickenShop() {
    Room room({.Area = "FFC", .File = "J4F_FFC"},
              {.Wall = Limewash(Cream),
               .Dado = Chequers(Enamel, Scarlet, 6, 6),
               .Floor = Chequers(Cream, Ramp{Roof[0], Wood[3], Hex(0xe8b488), Cream[2]}),
               .Trim = Scarlet,
               .Polished = true});
    room.Hang(Row({MenuPanel("PAKET 1", Row({FriedChicken(), Soda()})),
                   MenuPanel("PAKET 2", Row({RiceAndEgg(), FriedChicken()})),
                   MenuPanel("HEMAT", Row({Fries(), Soda(), Fries()}))},
                  1),
              {76, 30});
    room.Light({76, 36}, 70);
    room.Hang(Emblem(), {166, 34});
    // The window is handed over as a function of the hour, not as a finished picture, so both the
    // view and the blind can differ with the time of day.
    room.HangWindow([](Hour hour) { return Blinded(Window(56, 44, Enamel, hour), Scarlet, hour); }, {228, 38});
    room.Put(Fryers(), {42, 90});
    room.Put(Topped(Cupboard(36, 18, Steel), 7, {Soda(), Soda(), Stockpot()}), {96, 90});
    room.Put(Palm(Scarlet), {166, 94});
    room.Put(With(Counter(106, Enamel, Scarlet, "PESAN DI SINI"),
                  {{GlassCase(50, Steel, {{FriedChicken(), FriedChicken(), Fritters()}}), {28, 10}},
                   {Till(), {90, 9}},
                   {Row({Fries(), Soda()}), {66, 9}}}),
             {60, 152});
    room.Light({34, 122}, 34);
    room.Person("npc:fira", {128, 134});
    Booth(room, {228, 112}, {Condiments(), Tissues()});
    Booth(room, {228, 160}, {FriedChicken(), Soda(), Fries()});
    // The extra guest sits 8 below the foot point of the second booth. Booth knows nothing of this
    // stool, so it must be moved along with that table.
    room.Put(With(Stool(Scarlet), {{SeatedAway(Head::Hair, Teal), {6, 5}}}), {228, 168});
    Booth(room, {218, 205}, {Soda(), Condiments()});
    room.Put(OnLegs(Poster("PROMO", Row({FriedChicken(), Soda()}), Roof), 5, Iron), {72, 206});
    room.Put(Row({Bin(Scarlet), SnakePlant()}, 1), {24, 206});
    room.Exit(136, "Pusat Kota", Doormat(Scarlet, "KRIUK!"));
    return room.Finish();
}

} // namespace Dovi::Art::City::Indoors
