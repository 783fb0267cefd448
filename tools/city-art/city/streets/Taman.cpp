/*
 * Draws the park as one Place, with a prayer house and trees along the back, a path across the
 * middle and a pond in front. LayThePaths comes first because it draws the ground and sets where
 * people can walk; props, characters and blocked areas are then added on top. Blocks are given by
 * hand as boxes that match the props beside them, so moving a prop means moving its box as well.
 */
#include "city/streets/Places.h"
#include "city/streets/kit/Street.h"

#include <cmath>

namespace Dovi::Art::City::Outdoor {
namespace {

constexpr int PathTop = 196, PathDepth = 36, ParkBottom = 332;

Prop PrayerHouse() {
    Prop house(92, 98);
    Wall(house, {9, 50, 74, 48}, Whitewash);
    Plinth(house, {10, 90, 72, 8});
    HipRoof(house.Day, {0, 30, 92, 24}, GreenGlaze, 24);
    HipRoof(house.Day, {20, 12, 52, 24}, GreenGlaze, 24);
    house.Day.Blit(Sheet("..z.. ..y.. .zyx. zzyyx .yxx. ..y.. .zyx."), {43, 7});
    PanelDoor(house, {36, 66, 20, 32}, Emerald);
    for (int x : {15, 61})
        Arch(house, {x, 66, 15, 21}, Emerald, [](int, int y) { return Sky[1 + y / 78]; });
    house.Stand(Notice({"MUSALA"}, GreenGlaze, Gold[2]), {46, 66});
    return house;
}

Prop Swings() {
    Canvas swings(62, 46);
    // Each pair of legs spreads five pixels either way from its top, so the feet fall at 1, 11, 50
    // and 60. The dark line goes down first, one pixel to the right, and stays visible as the
    // shaded side.
    for (int x : {6, 55})
        for (int spread : {-5, 5}) {
            swings.Line({x + 1, 3}, {x + 1 + spread, 44}, Scarlet[Edge]);
            swings.Line({x, 3}, {x + spread, 44}, Scarlet[Base]);
        }
    Slab(swings, {3, 0, 56, 4}, Yellow);
    for (int x : {15, 35}) {
        for (int chain : {x + 1, x + 10})
            swings.VLine(chain, 4, 30, Stone[1]);
        Slab(swings, {x, 33, 12, 4}, x < 30 ? Cobalt : Orange);
    }
    return Grounded(swings);
}

Canvas LeafPile() {
    Canvas pile(24, 12);
    // The index runs from 1 to 4: the hash picks one of three shades in flecks two pixels wide,
    // and the rows above 6 are one step higher.
    Patch(pile, {0, 1, 24, 16}, [](int x, int y) { return Wood[1 + int(Hash(x / 2, y) % 3) + (y < 6)]; });
    Strew(pile, {2, 1, 18, 8}, 12, Gold[1], Roof[1]);
    return pile.Outlined(Wood[0]);
}

Canvas Tripod() {
    return Sheet(R"(
        ...mmmm... ..mW..Wm.. .mW.##.Wm. .m..L#..m. .m..L#..m. .mW.##.Wm. ..mW#.Wm.. ...mmmm... ....N..... ....N.....
        ....N..... ....N..... ....N..... ....N..... ...NNN.... ...NNN.... ..N.N.N... ..N.N.N... .N..N..N.. .N..N..N..
        N.......N.)");
}

Canvas Lotus(bool inFlower) {
    // The three empty rows leave room for the flower, so a leaf has the same size and anchor with
    // or without it.
    Canvas lotus = Sheet("......... ......... ......... ..DDDDC.. .DEDDCCB. DDDC.CCCB .BCC..BB.");
    if (inFlower)
        lotus.Blit(Sheet("..t.. t.W.t sWzWs .sts."), {2, 1});
    return lotus;
}

void DigThePond(Place& park, Box pond) {
    Canvas& ground = park.Ground();
    ground.Ellipse(pond.Inset(-3), Leaf[1]);
    Canvas water(pond.W, pond.H);
    water.Ellipse(water.Bounds(), White);
    // White serves only as a mask for the oval. shape is a copy taken before the filter starts, so
    // the test still sees the whole oval while water is being rewritten. Looking 4 left and 11 up
    // leaves a dark band along the top and left, as if the bank cast a shadow; near those edges
    // the lookup goes below zero and relies on At giving a clear pixel there.
    water.Filter(water.Bounds(), [ripples = Ripples(), shape = water](int x, int y, Pixel inside) {
        return !inside.A ? Clear : shape.At(x - 4, y - 11).A ? ripples(x, y) : Water[Deep];
    });
    ground.Blit(water, pond.Corner());
    Random random(7);
    // Stones are set by x, so the step shrinks near both tips, where the outline turns steep. At a
    // width of 160, x runs 0, 1, 4 and on to 16, then by nines to 151, and ends exactly on 160. x
    // never passes the width, so the root never gets a negative value. At x = 34 half is 24, one
    // stone that far above the middle and one below.
    for (int x = 0; x <= pond.W; x += std::min(x, pond.W - x) < 14 ? 1 + (x > 0 && x < pond.W - 3) * 2 : 9) {
        const float across = float(2 * x - pond.W) / float(pond.W);
        const int half = int(std::sqrt(1 - across * across) * float(pond.H) / 2);
        for (int side : {-1, 1})
            Ball(ground,
                 {pond.X + x - 5, pond.Center().Y + side * half - 4, random.Between(9, 12), random.Between(7, 9)},
                 random.Chance(0.4f) ? Concrete : Shades(0x9a949c));
    }
    for (int leaf = 0; Point at : {Point{22, 26}, {34, 18}, {36, 32}, {104, 16}, {116, 28}, {98, 38}, {126, 20}})
        ground.Blit(Lotus(leaf++ % 3 == 0), pond.Corner() + at);
    for (Point at : {Point{60, 24}, {76, 36}, {80, 20}})
        ground.Blit(Sheet("h..hWh.. .hhWWhhh h..hh..."), pond.Corner() + at);
    // Three overlapping boxes, from wide and low to narrow and tall, stand in for the oval and
    // leave its corners open to walk on.
    park.Block({pond.X - 4, pond.Y + 14, pond.W + 10, pond.H - 26});
    park.Block({pond.X + 14, pond.Y + 2, pond.W - 26, pond.H - 2});
    park.Block({pond.X + 40, pond.Y - 4, pond.W - 80, pond.H + 8});
}

void LayThePaths(Place& park) {
    Canvas& ground = park.Ground();
    Patch(ground, {420, 120, 130, 56}, Soil());
    Patch(ground, {82, 250, 100, 50}, Soil());
    // Centred on x = 78, the middle of the prayer house door: 32 + 36 + 10.
    LayPath(park, {62, Frontage - 2, 32, 72}, Sandstone);
    LayPath(park, {-2, PathTop, 470, PathDepth}, Sandstone);
    LayCircle(park, {204, 168, 168, 84}, Terracotta);
    InlayFlower(park, {288, 210}, 62);
    LayCircle(park, {440, 184, 96, 58}, Terracotta);
    Dapple(park, {210, 130, 180, 66});
    Dapple(park, {10, 296, 150, 50});
    Dapple(park, {470, 236, 110, 80});
    for (Point at : {Point{280, 256}, {272, 268}, {260, 279}, {242, 286}, {222, 288}, {202, 285}, {480, 172}})
        Ball(ground, {at.X, at.Y, 15, 9}, Concrete);
    for (int meadow = 0;
         Box box :
         {Box{10, 240, 80, 50}, {110, 160, 90, 34}, {180, 294, 150, 40}, {380, 156, 60, 40}, {500, 250, 70, 70}})
        Strew(ground, box, 18, std::array{Chalk, Gold[2], Rose[2]}[meadow++ % 3], Leaf[1]);
    // This strip starts at 0 while the next is held 24 pixels off both sides, so the path is the
    // one way to the west edge.
    park.Floor({0, PathTop, park.Width() - 24, PathDepth});
    park.Floor({24, Frontage + 2, park.Width() - 48, ParkBottom - Frontage - 2});
}

void PlantTheEdges(Place& park) {
    for (int y = 160; y < park.Height() + 30; y += 26) {
        // Skips the crowns at 212 and 238, which would stand in the path's west opening. The
        // margin of 30 is there because a crown rises from its foot.
        if (y < PathTop || y > PathTop + PathDepth + 30)
            park.Decorate(Crown({52, 44}, y % 3 ? Growth{} : Bougainvillea, y), {2, y});
        park.Decorate(Crown({56, 46}, y % 4 ? Evergreen : Cempaka, y), {park.Width() - 2, y});
    }
    Thicket(park, 20, park.Width(), ParkBottom - 6);
    park.Put(FlowerBed({64, 22}, Gold[1], Red[2]), {64, 260});
    park.Put(FlowerBed({48, 20}, Rose[2], Chalk), {238, 276});
    park.Put(FlowerBed({50, 20}, Red[2], Chalk), {400, 156});
    park.Put(FlowerBed({44, 26}, Sky[2], Chalk), {520, 280});
    park.Put(FlowerBed({30, 18}, Rose[1], Gold[1]), {112, 152});
}

} // namespace

Place Taman() {
    Place park = UnderTheVolcano({.Area = "Taman Cempaka", .File = "T1_Taman", .TilesWide = 36, .TilesHigh = 22}, 420);
    LayThePaths(park);
    park.Spawn({120, PathTop + PathDepth / 2});
    // Its depth of Frontage - 3 is less than that of the trees planted along the front, which
    // keeps the hedge behind them.
    park.Decorate(Hedge(park.Width() + 20, 24), {park.Width() / 2, Frontage + 1}, Frontage - 3);
    Plant(park, CoconutPalm(108, 12), {20, Frontage - 1});
    Build(park, PrayerHouse(), 32);
    park.Ground().Blit(Sandals(Cobalt), {68, 131});
    park.Light({34, 106, 88, 56});
    Plant(park, Tree(80, 96, Flamboyant, 5), {166, Frontage - 2});
    Plant(park, Tree(84, 100, Evergreen, 6), {552, Frontage});

    Plant(park, Tree(140, 128, Cempaka, 7), {288, 150});
    Strew(park.Ground(), {210, 136, 156, 56}, 60, Chalk, Gold[1]);
    park.Put(Bench(38), {252, 160});
    park.Put(Bench(38), {326, 160});
    park.Decorate(SleepingCat(Orange), {326, 163});
    // One box for both benches and the trunk between them: 38-pixel benches at 252 and 326 reach
    // from 233 to 345.
    park.Block({233, Frontage, 112, 14});
    park.Put(Pavilion(84, OldClay), {484, 150});
    park.Light({436, 116, 96, 56});

    park.Put(StandingBoard(PinBoard({64, 28}, "TAMAN CEMPAKA", GreenGlaze), 14, &OldClay), {160, 176});
    park.Block({124, Frontage, 72, 10});
    // The brass plaque, all but swallowed by the shrubs.
    park.Decorate(Notice({"WAKAF"}, Shades(0xc89838), WarmInk), {160, 174}, 177);
    park.Decorate(Hedge(34, 20), {136, 180});
    park.Decorate(Hedge(30, 22, Bougainvillea), {184, 180});
    park.Block({120, 160, 78, 18});
    park.Object("npc:papantaman", {160, 178});
    park.Person("npc:gunawan", {216, 186});

    SetDown(park, LeafPile(), {396, 186});
    park.Decorate(Broom(), {413, 185});
    Strew(park.Ground(), {350, 170, 70, 44}, 26, Wood[3], Wood[1]);
    park.Person("npc:salamah", {368, 196});

    DigThePond(park, {330, 256, 160, 60});
    SetDown(park, Tripod(), {514, 218});
    park.Person("npc:nadia", {486, 216});
    park.Put(Swings(), {130, 288});
    park.Put(Bush({40, 32}, Bougainvillea, 1), {60, 312});
    park.Put(Bush({34, 28}, Cempaka, 2), {306, 322});
    SetDown(park, Bin(Emerald), {104, 192});
    SetDown(park, Bin(Yellow), {117, 192});
    PutLamp(park, {44, 192});
    PutLamp(park, {430, 192});
    PutLamp(park, {190, 296});
    park.Put(Spread(40, Scarlet, {Kettle(), Cups(), FruitBasket(Orange)}), {244, 322});
    park.Put(Bicycle(Cobalt), {156, 322});
    park.Light({220, 150, 136, 80});
    PlantTheEdges(park);
    return park;
}

} // namespace Dovi::Art::City::Outdoor
