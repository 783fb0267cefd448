/*
 * Draws the café street as a row of shop fronts with a canal along the near side. Each building is
 * a Prop painted from back to front, on a Day canvas and, for glowing parts, a Lit one. The public
 * function lays the street, sets the buildings from left to right with their entrances, and adds
 * furniture and people. The canal comes last because it paints over the ground that LayStreet has
 * laid.
 */
#include "city/streets/Places.h"
#include "city/streets/kit/Street.h"

namespace Dovi::Art::City::Outdoor {
namespace {

Prop HealthCentre() {
    Prop house(168, 94);
    Wall(house, {7, 36, 154, 58}, Whitewash);
    house.Day.Paint({8, 82, 148, 11}, Pavers(Mint, {6, 6}));
    for (int x : {14, 36, 112, 134})
        Window(house, {x, 57, 18, 21}, Emerald, Mint);
    GlassDoor(house, {70, 59, 28, 35}, Emerald);
    HipRoof(house.Day, {0, 6, 168, 38}, GreenGlaze, 26);
    for (int x : {58, 104})
        Pillar(house, {x, 50, 6, 44}, Whitewash);
    GableRoof(house.Day, {44, 4, 80, 36}, GreenGlaze, Whitewash, 8);
    // The two bars form a cross around (84, 30), on the axis that the porch gable, its pillars and
    // the door share. They come after the gable, which would cover them.
    house.Day.Fill({82, 24, 4, 12}, Emerald[Base]);
    house.Day.Fill({78, 28, 12, 4}, Emerald[Base]);
    Signboard(house, {49, 37, 70, 20}, Whitewash, Emerald[Deep], "PUSKESMAS", "CEMPAKA");
    Shine(house, {50, 38, 68, 18});
    return house;
}

Prop CosmeticsShop() {
    constexpr std::array Serums{Blush, Magenta, Whitewash, Mint};
    Prop shop(104, 108);
    Wall(shop, {3, 12, 98, 96}, Blush);
    FlatRoof(shop.Day, {0, 2, 104, 13}, Whitewash);
    Window(shop, {10, 21, 20, 19}, Whitewash, Magenta);
    Signboard(shop, {38, 20, 54, 21}, Shades(0x5a4496), Chalk, "NOVA", "COMEBACK!");
    ShopWindow(shop, {7, 72, 30, 30}, Whitewash, Serums);
    ShopWindow(shop, {67, 72, 29, 30}, Whitewash, Serums);
    GlassDoor(shop, {38, 72, 28, 36}, Whitewash);
    Awning(shop.Day, {0, 60, 104, 13}, Magenta, Whitewash);
    Signboard(shop, {14, 45, 76, 15}, Whitewash, Rose[1], "TOKO GLOW");
    for (int x : {17, 82})
        shop.Day.Blit(Sheet("..y.. ..y.. yyzyy ..y.. ..y.."), {x, 50});
    Shine(shop, {15, 46, 74, 13});
    return shop;
}

Prop BarberShop() {
    Prop shop(70, 70);
    Wall(shop, {3, 20, 64, 50}, Powder, Planks(Powder));
    ZincRoof(shop.Day, {0, 4, 70, 20});
    PanelDoor(shop, {8, 37, 18, 33}, Cobalt);
    Window(shop, {30, 40, 24, 18}, Whitewash);
    shop.Stand(Notice({"PANGKAS RAMBUT"}, Whitewash, Sky[0]), {35, 36});
    // Halving x + y makes each diagonal stripe two pixels wide: sums 0 and 1 are red, 2 and 3
    // chalk, 4 and 5 blue, 6 and 7 chalk again, and 8 starts over.
    shop.Day.Paint({58, 42, 4, 18}, [](int x, int y) {
        return std::array{Red[1], Chalk, Sky[1], Chalk}[(x + y) / 2 % 4];
    });
    shop.Day.Frame({57, 41, 6, 20}, Stone[0]);
    return shop;
}

Prop Cafe() {
    Prop cafe(152, 108);
    Wall(cafe, {6, 46, 140, 62}, Brick, Brickwork());
    GableRoof(cafe.Day, {0, 0, 152, 52}, Shades(0x4c5064), Teak, 16);
    // The setting sun that the place is named after.
    cafe.Day.Ellipse({64, 30, 24, 24}, Orange[Base]);
    cafe.Day.Ellipse({67, 33, 18, 18}, Yellow[Base]);
    for (int y : {39, 42})
        cafe.Day.HLine(62, y, 28, Teak[Base]);
    // The sun reaches down to row 54, but the signboard drawn next covers it from 44. The shine
    // therefore stops at 44, and the sun looks half set behind the sign.
    Shine(cafe, {64, 30, 24, 14});
    Signboard(cafe, {38, 44, 76, 15}, Iron, Gold[2], "KAFE SENJA");
    Shine(cafe, {39, 45, 74, 13});
    for (int x : {13, 96}) {
        ShopWindow(cafe, {x, 71, 43, 28}, Iron, std::array{Teak, Whitewash, Orange});
        Awning(cafe.Day, {x - 4, 60, 50, 13}, Orange, Cream);
        cafe.Day.Blit(Hedge(44, 16, Flamboyant), {x, 88});
        // The hedge is painted on Day alone, so the window's light behind it has to be cleared
        // from Lit or it would shine through the leaves.
        cafe.Lit.Erase({x, 92, 44, 8});
        Slab(cafe.Day, {x + 1, 99, 41, 6}, Teak);
    }
    GlassDoor(cafe, {62, 71, 28, 37}, Teak);
    WallLamp(cafe, {74, 62});
    cafe.Day.Blit(Crown({34, 40}, Bougainvillea, 2), {120, 26});
    return cafe;
}

void LayTheTerrace(Place& street) {
    // The terrace begins where the café ends: Build puts its left edge at 388 and it is 152 wide,
    // which makes 540. Move the two together.
    constexpr int Left = 540, Width = 164;
    street.Ground().Paint({Left, Frontage, Width, 34}, Planks(Shades(0xb98450)));
    Slab(street.Ground(), {Left, Frontage + 33, Width, 4}, Teak);
    street.Decorate(Fence(Width, Brick, Iron), {Left + Width / 2, Frontage});
    Plant(street, Tree(92, 104, Flamboyant, 1), {630, Frontage - 1});
    // The strings are 82 wide and their centres 82 apart, so they meet at 621 and together span
    // the deck.
    for (int x : {580, 662}) {
        street.Decorate(StringLights(82), {x, 96}, Frontage + 1);
        street.Light({x - 56, 104, 112, 72});
    }
    street.Put(FoodCart(Teak, "KOPI"), {566, 150});
    street.Person("npc:arga", {604, 152});
    street.Put(CafeTable(Lagoon), {674, 154});
    street.Put(Table(24), {626, 141});
    street.Decorate(Kettle(), {626, 127}, 142);
    street.Person("npc:tara", {644, 164});
}

void DigTheCanal(Place& street) {
    Canvas& ground = street.Ground();
    // The water starts one row before the rubble ends, and the dark band then crosses that seam as
    // the shadow of the bank. The railing is painted over the result.
    ground.Paint({0, Verge + 1, street.Width(), 18}, Rubble());
    ground.Paint({0, Verge + 18, street.Width(), 20}, Ripples());
    Darken(ground, {0, Verge + 12, street.Width(), 10});
    Railing(ground, {0, Verge - 2, street.Width(), 11}, Lagoon);
    // The remainder by five mixes the hedges without a random source: 30 and 246 give 0 and 1 for
    // Bougainvillea, 138 and 354 give 3 and 4 for Cempaka.
    for (int x = 30; x < street.Width(); x += 108) {
        Post(ground, {x + 52, Verge - 4, 5, 14}, Whitewash);
        street.Decorate(Hedge(38, 22, x % 5 < 2 ? Bougainvillea : Cempaka), {x, Verge + 19});
    }
    for (int x : {188, 204, 520})
        ground.Blit(Sheet("......jj.. .....jWWj. .....jW#hh jj..jWWj.. jWjjWWWj.. jWWllWWj.. .MjjjjjM.."),
                    {x, 278 + x % 3});
}

} // namespace

Place JalanKafe() {
    Place street =
        UnderTheVolcano({.Area = "Jalan Kafe", .File = "J3_JalanKafe", .TilesWide = 44, .TilesHigh = 18}, 352);
    LayStreet(street, Terracotta);
    LayCrossing(street, 330);
    street.Spawn({330, 166});

    Plant(street, Tree(76, 100, Evergreen), {190, Frontage - 1});
    // Build takes the left edge and Entrance the middle of the door. Here the door's centre is 84
    // into the prop, so 8 + 84 gives 92; moving a building means moving its entrance by the same
    // amount.
    Build(street, HealthCentre(), 8);
    Entrance(street, 92, "Puskesmas Cempaka");
    street.Put(Bench(36, Lagoon), {42, 140});
    street.Put(Planter(34, Cempaka), {142, 140});
    SetDown(street, Bin(Yellow), {172, 138});
    street.Put(Angkot(Whitewash, "AMBULANS", Red[1]), {130, 244});

    Build(street, CosmeticsShop(), 208);
    Entrance(street, 260, "Toko Glow");
    street.Put(StandingBoard(Notice({"BELI 2", "GRATIS 1"}, Magenta, Chalk), 6), {218, 146});
    street.Person("npc:kirana", {298, 154});

    Build(street, BarberShop(), 316);
    street.Put(Bench(30), {362, 141});
    street.Decorate(SleepingCat(Zinc), {362, 134}, 142);

    Build(street, Cafe(), 388);
    Entrance(street, 464, "Kafe Senja");
    street.Put(StandingBoard(Notice({"KOPI", "TUBRUK"}, Iron, Chalk), 6), {506, 146});
    street.Person("npc:gilang", {424, 158});
    street.Put(Bicycle(Mint), {404, 140});
    LayTheTerrace(street);

    // These positions fall beside the buildings: 4 is left of the health centre, and 314 lies in
    // the gap from 312 to 316 between the cosmetics shop and the barber.
    RunCables(street, {4, 314});
    PutLamp(street, {536, 142});
    for (int x : {240, 420, 600}) {
        street.Put(Bench(38), {x, Verge + 2});
        street.Put(PottedPlant(x / 60 + 1), {x + 30, Verge + 1});
    }
    street.Put(Mirrored(Becak(Magenta)), {500, 250});
    LayPuddle(street, {388, 190, 38, 10});
    Dapple(street, {150, 128, 84, 34});
    Dapple(street, {580, 128, 110, 36});
    street.Put(Motorbike(Blush), {206, 203});
    street.Put(Motorbike(Butter), {520, 204});
    street.Put(Mirrored(Motorbike(Iron)), {566, 203});
    Strew(street.Ground(), {570, 140, 120, 44}, 26, Flamboyant.Blossom, Red[1]);
    Strew(street.Ground(), {150, 134, 70, 36}, 14, Leaf[3], Leaf[1]);
    DigTheCanal(street);
    return street;
}

} // namespace Dovi::Art::City::Outdoor
