/*
 * Draws the yard of a boarding house and returns it as one Place. Some helpers build separate
 * pieces such as the house and the well, others paint or furnish a Place passed by reference, and
 * the public function at the end joins them. Ground painting builds up, so soil goes down before
 * paving, and paving before the wear on it. The walls, the walkable floor, the house, the
 * furniture and the people follow.
 */
#include "city/streets/Places.h"
#include "city/streets/kit/Street.h"

namespace Dovi::Art::City::Outdoor {
namespace {

constexpr int Middle = 272, GateTop = 186, GateDepth = 52, YardBottom = 254;

Prop BoardingHouse() {
    Prop house(232, 120);
    Wall(house, {8, 26, 216, 94}, Peach);
    Plinth(house, {9, 111, 214, 9});
    // The door's x also picks the curtain colour: 18, 70, 122 and 174 modulo 5 give entries 3, 0,
    // 2 and 4, so the four rooms differ.
    for (int x : {18, 70, 122, 174}) {
        PanelDoor(house, {x, 36, 18, 34}, Lagoon);
        Window(house, {x + 22, 39, 17, 16}, Whitewash, Assorted[x % 5]);
    }
    for (int x : {24, 66, 150, 192})
        ShutteredWindow(house, {x, 86, 16, 19}, Lagoon);
    PanelDoor(house, {102, 86, 28, 34}, Teak);
    HipRoof(house.Day, {0, 2, 232, 30}, Clay, 26);
    // Drawn after the upper doors, because it has to hide their last fourteen rows, 56 to 70.
    Railing(house.Day, {4, 56, 224, 14}, Whitewash);
    // The towels share the railing's top row, 56, so they hang over it, and the counter gives them
    // the first four Assorted colours in turn.
    for (int towel = 0; int x : {44, 56, 150, 202})
        house.Blit(Painted("444444443 333333332 WWWWWWWWl 333333332 333333332 333333332 WWWWWWWWl 333333332 222222221",
                           Assorted[towel++]),
                   {x, 56});
    Ledge(house, {3, 69, 226, 6}, Whitewash);
    Signboard(house, {80, 69, 72, 14}, Teak, Chalk, "KOS MELATI");
    WallLamp(house, {94, 88});
    WallLamp(house, {133, 88});
    house.Day.Blit(BirdCage(), {9, 75});
    return house;
}

Prop Well() {
    Prop well(40, 52);
    Canvas& day = well.Day;
    Wall(well, {5, 36, 30, 16}, Brick, Brickwork());
    Ball(day, {3, 29, 34, 13}, Concrete);
    day.Ellipse({8, 32, 24, 7}, Water[Edge]);
    // The posts stand on the ends of the rim, which spans 3 to 37; the right one is three wide and
    // so starts at 34.
    for (int x : {3, 34})
        Post(day, {x, 10, 3, 28}, Teak);
    day.VLine(20, 12, 10, Wood[4]);
    day.Blit(Bucket(Iron), {15, 21});
    HipRoof(day, {0, 0, 40, 14}, OldClay, 8);
    return Grounded(well);
}

Canvas PrizePoster() {
    Canvas poster = Notice({"MENANG!", "", "", "20 RIBU"}, Scarlet, Gold[2]);
    poster.Stand(Sheet(R"(z...####...z .z.#NNNN#.z. ...#qqqq#... zz.p#qq#p.zz ...pqWWqp... .z..pppp..z. z..WWWWWW..z
                          ..WWWWWWWW..)"),
                 {poster.Width() / 2, 19});
    return poster;
}

Canvas Ledger() {
    return Sheet(
        "....NNNN.... aaaaOQQOaaaa aWWWWWWWWWma aWPPPPWvWWma aWWWWWWWWWma aWPPPPWvWWma aWPPPWWCWWma aaaaaaaaaaaa");
}

/// Years of motorbikes wheeled to the gate, and grass that the broom never reaches.
void WearThePath(Place& yard) {
    Canvas& ground = yard.Ground();
    const int lane = GateTop + 8;
    // These are the same two boxes that LayPath gets in HalamanKos. Repaving them two pixels in
    // leaves the laid edge showing, so this has to run after LayPath.
    for (const Box path : {Box{Middle - 22, 148, 44, 48}, Box{Middle - 22, lane, 300, GateDepth - 16}})
        ground.Paint(path.Inset(2), Pavers(Concrete, {16, 12}));
    for (const int track : {lane + 11, lane + 22})
        Patch(ground, {Middle + 4, track, 290, 5},
              [](int x, int y) { return Noise(x, y, 4, 3) > 0.7f ? Clear : CastShadow.WithAlpha(60); });
    // The seed is a constant, and the draws are made in a fixed order (a braced list is evaluated
    // left to right). Adding a draw anywhere in the loop moves the grass that follows it.
    Random dice(GateTop);
    for (int x = Middle - 24; x < Middle + 280; x += dice.Between(14, 40)) {
        Patch(ground, {x, lane - 3, dice.Between(5, 14), dice.Between(4, 7)}, Grass());
        if (dice.Between(0, 1))
            Patch(ground, {x + 7, lane + GateDepth - 20, dice.Between(5, 12), 6}, Grass());
    }
    for (const Box moss :
         {Box{Middle - 20, 150, 8, 5}, Box{Middle + 14, 178, 8, 6}, Box{Middle + 120, lane + 2, 14, 5}})
        Patch(ground, moss, [](int x, int y) { return (x + y) % 3 ? Leaf[1].WithAlpha(90) : Clear; });
}

/// The yard is swept each morning from the door outwards; this morning's sweeping stopped by the tree.
void SweepTheYard(Place& yard) {
    Canvas& ground = yard.Ground();
    Patch(ground, {150, 150, 110, 40},
          [](int x, int y) { return Noise(x, y, 7, 4) > 0.55f ? Clear : Wood[4].WithAlpha(50); });
    for (int stroke = 0; stroke < 5; ++stroke)
        ground.HLine(168 + stroke * 13, 158 + stroke % 3 * 9, 8, Wood[3].WithAlpha(80));
    constexpr Pixel Leaves[] = {Wood[1], Wood[2], Gold[1], Roof[1], Gold[0]};
    Patch(ground, {38, 198, 34, 10}, [](int, int) { return CastShadow; });
    // The factor stays just under the five colours, so a noise value of 1 gives index 4 and not 5,
    // which would be past the end.
    Patch(ground, {40, 195, 30, 10}, [&](int x, int y) { return Leaves[int(Noise(x, y, 2, 5) * 4.99f)]; });
    Strew(ground, {36, 190, 40, 20}, 20, Gold[1], Wood[2]);
    Strew(ground, {70, 186, 60, 26}, 10, Gold[1], Wood[2]);
    yard.Decorate(Broom(), {78, 206});
}

void WallTheYard(Place& yard) {
    Prop back(yard.Width() + 8, 30);
    Wall(back, {0, 3, back.Width(), 27}, Concrete);
    for (int x : {26, 120, 430, 500})
        Patch(back.Day, {x, 10, 30, 16}, Brickwork());
    Ledge(back, {0, 0, back.Width(), 5}, OldClay);
    yard.Decorate(back, {Middle, Frontage - 1});
    yard.Decorate(Fence(yard.Width(), Peach, Iron), {Middle, 278});
    Thicket(yard, 10, yard.Width(), 262);
    // The left side gets crowns at 156, 180, 204, 228, 252 and 276, of which 180 alone divides by
    // five and becomes Cempaka. The right side skips 186 to 268, which leaves 204, 228 and 252
    // open for the gate.
    for (int y = 156; y < 280; y += 24) {
        yard.Decorate(Crown({48, 42}, y % 5 ? Evergreen : Cempaka, y), {0, y});
        if (y < GateTop || y > GateTop + GateDepth + 30)
            yard.Decorate(Crown({60, 42}, Bougainvillea, y), {yard.Width() - 8, y + 6});
    }
    // Two overlapping boxes make the walkable area. The gate strip runs to the right edge of the
    // yard, while the larger box stops 40 short of it and ends at YardBottom.
    yard.Floor({24, GateTop, yard.Width() - 24, GateDepth});
    yard.Floor({24, Frontage + 2, yard.Width() - 64, YardBottom - Frontage - 2});
}

} // namespace

Place HalamanKos() {
    Place yard = UnderTheVolcano(
        {.Area = "Halaman kos", .File = "HalamanKos", .TilesWide = 34, .TilesHigh = 18, .WorldCenter = Point{30, -48}},
        450);
    Canvas& ground = yard.Ground();
    Patch(ground, {84, 120, 330, 110}, Soil());
    Patch(ground, {380, 110, 140, 90}, Soil());
    ground.Paint({152, Frontage, 240, 20}, Pavers(Terracotta, {8, 5}));
    LayPath(yard, {Middle - 22, 148, 44, 48}, Concrete);
    LayPath(yard, {Middle - 22, GateTop + 8, 300, GateDepth - 16}, Concrete);
    WearThePath(yard);
    LayPuddle(yard, {104, 162, 34, 10});
    Dapple(yard, {14, 126, 120, 60});
    WallTheYard(yard);
    yard.Spawn({Middle, 208});

    Plant(yard, Tree(104, 112, {DarkFoliage, Leaf[3], Gold[1]}, 10), {62, Frontage + 6});
    // The last argument is the depth, one less than the back wall's Frontage - 1, so the wall
    // covers the foot of the tank.
    yard.Decorate(WaterTank(Cobalt), {140, Frontage - 30}, Frontage - 2);
    Plant(yard, BananaTree(), {506, Frontage});
    // The house is 232 wide, so a left edge 116 before Middle centres it. Its front door, 102 to
    // 130, then has its centre at 272, where Entrance is placed.
    Build(yard, BoardingHouse(), Middle - 116);
    Entrance(yard, Middle, "Lantai 1 kos");
    for (int pair = 0; Point at : {Point{242, 136}, {294, 135}, {304, 138}})
        ground.Blit(Sandals(Assorted[pair++]), at);
    for (int kind = 0; int x : {162, 174, 228, 372})
        yard.Put(PottedPlant(kind++), {x, 138});
    yard.Put(Bench(38, Bamboo), {338, 142});
    // The cat is drawn at 135 but sorted at 143, one past the bench's 142, so that it lies on the
    // bench and not behind it. The cracker tin on the table at 152 follows the same rule.
    yard.Decorate(SleepingCat(Whitewash), {332, 135}, 143);

    yard.Put(Well(), {128, 156});
    SetDown(yard, Bucket(Cobalt), {100, 158});
    yard.Put(Clothesline(92), {104, 236});
    SetDown(yard, Bucket(Scarlet), {162, 236});
    yard.Put(Motorbike(Iron), {212, 250});
    yard.Put(Bicycle(Emerald), {200, 150});
    SetDown(yard, Hen(Whitewash), {62, 182});
    Strew(ground, {30, 134, 90, 50}, 24, Wood[3], Wood[1]);
    SweepTheYard(yard);

    yard.Put(StandingBoard(PinBoard({36, 31}, "INFO", Teak), 10), {416, 148});
    yard.Object("Poster promosi", {416, 135}, "PosterPromosi", PrizePoster());
    yard.Put(Parasol(Scarlet, Yellow), {466, 146});
    yard.Put(Table(34, Yellow, true), {466, 152});
    yard.Decorate(CrackerTin(Scarlet), {455, 137}, 153);
    yard.Object("Catatan peserta", {466, 140}, "CatatanPeserta", Ledger());
    yard.Person("Raka", {372, 174});
    yard.Person("Discovery", {492, 174});
    yard.Decorate(StringLights(110), {444, 98}, Frontage + 1);
    yard.Light({390, 112, 116, 64});
    PutLamp(yard, {312, 188});
    yard.Light({60, 190, 120, 64});
    yard.Put(FlowerBed({70, 20}, Red[2], Gold[1]), {340, 255});
    yard.Put(FlowerBed({56, 20}, Chalk, Chalk), {430, 255});
    yard.Put(Mirrored(Motorbike(Scarlet)), {258, 255});
    yard.Put(Spread(34, Bamboo, {Greens(), Sack(Scarlet)}), {58, 254});
    return yard;
}

} // namespace Dovi::Art::City::Outdoor
