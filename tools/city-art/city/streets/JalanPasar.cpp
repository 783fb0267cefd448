/*
 * Draws the market street, the longest row of buildings here, with stalls on the pavement and more
 * roofs along the near edge. Building helpers return Props whose Day, Lit and Closed canvases must
 * agree, so a part painted on one is sometimes erased from another. The public function lays the
 * street, sets the buildings from left to right, then calls OpenTheMarket for the stalls and
 * CrowdTheFarSide for the roofs. Positions of entrances, cables and fences depend on the left
 * edges and widths of the buildings.
 */
#include "city/streets/Places.h"
#include "city/streets/kit/Street.h"

namespace Dovi::Art::City::Outdoor {
namespace {

Prop GroceryShop() {
    Prop shop(108, 108);
    Wall(shop, {4, 24, 100, 84}, Mint);
    for (int x : {22, 68})
        ShutteredWindow(shop, {x, 32, 16, 16}, Lagoon);
    HipRoof(shop.Day, {0, 0, 108, 28}, OldClay, 16);
    OpenShop(shop, {10, 74, 84, 34}, Assorted);
    shop.Day.Blit(Sachets(5), {13, 77});
    shop.Day.Blit(Sachets(4), {71, 77});
    ZincRoof(shop.Day, {0, 65, 108, 11});
    // The zinc roof overlaps the top two rows of the shop opening and is painted on Day alone.
    // Clearing its box from Closed keeps the closed front from being drawn over it.
    shop.Closed.Erase({0, 65, 108, 11});
    Signboard(shop, {7, 53, 94, 13}, Yellow, Red[0], "TOKO KELONTONG");
    shop.Day.Blit(BirdCage(), {49, 29});
    return shop;
}

Prop MarketHall() {
    Prop hall(184, 108);
    Wall(hall, {8, 50, 168, 58}, Cream);
    Plinth(hall, {9, 99, 166, 9});
    for (int x : {16, 120})
        OpenShop(hall, {x, 68, 46, 40}, std::array{Bamboo, Orange, Emerald, Whitewash});
    OpenShop(hall, {70, 70, 44, 38}, Assorted);
    JogloRoof(hall.Day, {0, 0, 184, 56}, Clay);
    // The brick piers follow the openings and the roof because they overlap both: the left one, 62
    // to 71, covers the first column of the middle opening at 70.
    for (int x : {62, 114}) {
        Wall(hall, {x, 60, 9, 48}, Brick, Brickwork());
        Ledge(hall, {x - 1, 102, 11, 6}, Concrete);
    }
    GableRoof(hall.Day, {42, 24, 100, 36}, Clay, Cream, 8);
    Ball(hall.Day, {87, 43, 10, 10}, Yellow);
    Signboard(hall, {47, 56, 90, 14}, GreenGlaze, Gold[2], "PASAR CEMPAKA");
    return hall;
}

Prop GoldShop() {
    Prop shop(82, 100);
    Wall(shop, {3, 22, 76, 78}, Peach);
    for (int x : {12, 33, 54})
        Window(shop, {x, 28, 14, 14}, Teak, Scarlet);
    HipRoof(shop.Day, {0, 0, 82, 24}, Clay, 8);
    ShopWindow(shop, {8, 68, 44, 26}, Teak, std::array{Yellow, Yellow, Scarlet});
    // Once closed, this window is behind a shutter, so its box is also cleared from Lit to keep it
    // from glowing through. The window, the shutter and the erased box have to stay the same size.
    Shutter(shop.Closed, {8, 68, 44, 26}, Emerald);
    shop.Lit.Erase({8, 68, 44, 26});
    PanelDoor(shop, {55, 68, 18, 32}, Teak);
    Signboard(shop, {6, 47, 68, 20}, Shades(0x9c2426), Gold[2], "TOKO EMAS", "HARUN & PUTRA");
    return shop;
}

Prop Minimarket() {
    Prop shop(112, 84);
    Wall(shop, {2, 26, 108, 58}, Whitewash);
    FlatRoof(shop.Day, {0, 14, 112, 15}, Whitewash);
    shop.Day.Blit(WaterTank(Orange), {84, 0});
    shop.Day.Blit(AirConditioner(), {12, 14});
    ShopWindow(shop, {6, 49, 35, 29}, Zinc, Assorted);
    ShopWindow(shop, {71, 49, 34, 29}, Zinc, Assorted);
    GlassDoor(shop, {42, 49, 28, 35}, Zinc);
    Signboard(shop, {0, 28, 112, 15}, Emerald, Chalk, "MINIMARKET 24");
    // This overlaps the last row of the sign, and the shine that follows spans both, from row 29
    // to 46.
    Ledge(shop, {0, 42, 112, 5}, Orange);
    Shine(shop, {1, 29, 110, 17});
    shop.Blit(Notice({"PROMO"}, Yellow, Red[1]), {75, 62});
    return shop;
}

Prop LearningCenter() {
    Prop house(100, 112);
    Wall(house, {3, 12, 94, 100}, Powder);
    FlatRoof(house.Day, {0, 2, 100, 13}, Whitewash);
    // The display gets an empty list of wares, which suits the notice hung over it that the floor
    // is to let.
    ShopWindow(house, {9, 22, 52, 22}, Whitewash, {});
    Window(house, {68, 22, 20, 20}, Whitewash);
    house.Blit(Notice({"DISEWAKAN"}, Whitewash, Red[1]), {14, 31});
    Ledge(house, {1, 47, 98, 4}, Whitewash);
    Signboard(house, {8, 53, 82, 21}, Cobalt, Gold[2], "GG LEARNING", "BIMBEL SD-SMP-SMA");
    Shine(house, {9, 54, 80, 19});
    GlassDoor(house, {36, 77, 28, 35}, Cobalt);
    Window(house, {10, 80, 20, 20}, Whitewash, Butter);
    house.Day.Blit(Notice({"1+1", "=2"}, GreenGlaze, Chalk), {70, 82});
    return house;
}

Pixel StainedGlass(int x, int y) {
    constexpr std::array Panes{Cobalt, Yellow, Scarlet, Lagoon};
    // Lead runs along both diagonals, five pixels apart. Adding 200 keeps x - y from going
    // negative, where the remainder would too; as a multiple of five it leaves the pattern in
    // place.
    const bool lead = (x + y) % 5 == 0 || (x - y + 200) % 5 == 0;
    // The second diagonal counts double, so panes that share an edge differ by 1 or 2 modulo 4 and
    // never match in colour. At (3, 4) the sums are 7 and 199, giving 1 + 2 * 39 = 79 and entry 3,
    // Lagoon.
    return lead ? Sky[0] : Panes[((x + y) / 5 + 2 * ((x - y + 200) / 5)) % Panes.size()][Base];
}

Prop Church() {
    Prop church(124, 120);
    Wall(church, {7, 68, 110, 52}, Whitewash);
    Plinth(church, {8, 111, 108, 9});
    GableRoof(church.Day, {2, 22, 120, 50}, Slate, Whitewash, 14);
    // The tower goes over the nave's gable, and its own roof, the cross and the bell opening go
    // over the tower, so this order cannot be changed freely.
    Wall(church, {46, 30, 32, 50}, Whitewash);
    HipRoof(church.Day, {42, 13, 40, 22}, Slate, 18);
    church.Blit(Sheet(R"(...xx... ...zy... ...zy... xzzzzyyx xyyzyxxx ...zy... ...zy... ...zy... ...zy... ...zy...
                         ...yx... ...yx... ...yx...)"),
                {58, 3});
    Arch(church, {53, 40, 18, 22}, Sandstone, [](int, int) { return Hex(0x48303a); });
    church.Blit(Sheet("...xx... ..xzyx.. .xzyyxx. .xzyyxx. .xzyyxx. xzzyyyxx xxxxxxxx ...aa..."), {58, 49});
    for (int x : {17, 89})
        Arch(church, {x, 80, 17, 28}, Sandstone, StainedGlass);
    Arch(church, {43, 76, 38, 44}, Sandstone, StainedGlass);
    // The glass arch reaches down behind the door. Its light is erased over exactly the door's box
    // before the door is drawn, which leaves the glow to the part of the arch above.
    church.Lit.Erase({48, 88, 28, 32});
    PanelDoor(church, {48, 88, 28, 32}, Teak);
    church.Stand(Notice({"GEREJA KASIH SEJATI"}, Teak, Chalk), {62, 76});
    WallLamp(church, {37, 90});
    WallLamp(church, {82, 90});
    return church;
}

Prop TinisHouse() {
    Prop house(124, 88);
    Wall(house, {8, 38, 108, 50}, Butter);
    Plinth(house, {9, 79, 106, 9});
    for (int x : {22, 87})
        ShutteredWindow(house, {x, 55, 16, 19}, Emerald);
    PanelDoor(house, {52, 53, 20, 35}, Teak);
    // Drawn before the roof, so that the roof hides the foot of the mast.
    house.Day.Blit(Aerial(), {76, 0});
    HipRoof(house.Day, {0, 8, 124, 38}, Clay, 28);
    for (int x : {44, 77})
        Post(house.Day, {x, 46, 3, 42}, Teak);
    GableRoof(house.Day, {36, 22, 52, 26}, Clay, Bamboo, 8);
    house.Stand(Notice({"TERIMA KOS"}, Whitewash, Red[1]), {62, 53});
    house.Day.Blit(SleepingCat(Orange), {24, 22});
    return house;
}

/// Bu Laras fries her banana chips on the pavement.
Canvas Wok() {
    // Line breaks and indentation merely separate the rows here, so an empty pixel has to be
    // written as a dot and never as a space. Rows need the same length to stay aligned.
    return Sheet(R"(
        .....m...m..........
        ......m...m.....bd..
        ..##############bd..
        ##OxyzyxyzyzxyxbdO##
        #.#OxyyzyxyzyyxxO#.#
        ...#NOOOOOOOOONN#...
        ....##NNNNNNNN##....
        ......#wyzyhw#......
        .....%ghhhhggf%.....
        .....%gh%%%%gf%.....
        .....%gh%yh%gf%.....
        .....%gghhggff%.....
        ......%%%%%%%%......)");
}

Canvas Scales() {
    return Sheet("QQQQQQQ.. .OPPPO... ...N..... .uvvvvu.. .uWW#Wu.. .uW#WWu.. .uWWWWu.. uvvvvvvu. uuuuuuuu.");
}

void OpenTheMarket(Place& street) {
    street.Put(Stall(64, Orange,
                     {FruitBasket(Orange), Scales(), FruitBasket(Teak), FruitBasket(Scarlet), FruitBasket(Orange),
                      FruitBasket(Emerald)},
                     Bananas()),
               {160, 152});
    // Shares its point with the stall just put there and passes no picture, so the stall itself is
    // what the player sees.
    street.Object("npc:lapak", {160, 152});
    street.Person("npc:yanto", {204, 156});
    street.Person("npc:mira", {116, 166});
    street.Put(Spread(44, Bamboo, {Greens(), FruitBasket(Scarlet), Watermelons()}), {228, 142});
    SetDown(street, Crate(Orange), {202, 136});

    street.Put(Stall(56, Cobalt, {ChipsBag(Scarlet), ChipsBag(Emerald), CrackerTin(Cobalt), ChipsBag(Orange)},
                     ChipsBag(Scarlet)),
               {284, 152});
    street.Person("npc:bima", {322, 158});
    street.Person("npc:wati", {254, 168});
    for (int x : {152, 290})
        street.Decorate(Bunting(48, Assorted), {x, 100}, Frontage + 1);
    street.Put(Spread(56, Cobalt, {Watermelons(), Greens(), FruitBasket(Yellow), Greens()}), {172, 256});
    street.Put(Spread(40, Scarlet, {Sack(Whitewash), Sack(Teak), Sack(Emerald)}), {266, 256});
    SetDown(street, Crate(Emerald), {16, 254});
    LayPuddle(street, {150, 196, 34, 10});
    Strew(street.Ground(), {120, 150, 90, 22}, 12, Leaf[3], Leaf[1]);
    Strew(street.Ground(), {140, 152, 40, 14}, 3, Orange[Base], Orange[Deep]);

    for (int x : {28, 38})
        SetDown(street, GasBottle(), {x, 140});
    // The third bottle stands on the other two: halfway between 28 and 38, ten pixels higher, and
    // sorted at 141 to come in front of their 140.
    street.Decorate(GasBottle(), {33, 130}, 141);
    SetDown(street, WaterBottle(), {50, 138});
    SetDown(street, Sack(Whitewash), {92, 139});
    SetDown(street, Sack(Yellow), {104, 141});

    SetDown(street, Wok(), {536, 146});
    street.Put(Table(26, Bamboo), {560, 142});
    street.Decorate(FruitBasket(Yellow), {556, 130}, 143);
    street.Decorate(ChipsBag(Magenta), {568, 130}, 143);
    street.Person("npc:laras", {546, 162});
}

/// The far side of the street is seen from behind: the roofs and parasols of more stalls.
void CrowdTheFarSide(Place& street) {
    street.Ground().Paint({0, Verge + 1, 560, 40}, Soil());
    // The grass begins 40 before the soil ends at 560, so its edge hides the straight end of the
    // soil.
    Patch(street.Ground(), {520, Verge, 90, 50}, Grass());
    const std::array sheets{Zinc, Lagoon, Zinc, Brick};
    for (int i = 0; i < 4; ++i) {
        const int left = std::array{0, 132, 290, 424}[i];
        Canvas roof(86 + i % 2 * 20, 34);
        if (i == 1)
            HipRoof(roof, roof.Bounds(), OldClay, 20);
        else
            ZincRoof(roof, roof.Bounds(), sheets[i]);
        // An old tyre keeps the sheets from blowing away.
        if (i == 0)
            roof.Ring({24, 10, 14, 9}, Ink, 3);
        street.Decorate(roof, {left + 36, 292 + i % 3 * 2});
        // The second colour reads one entry ahead, so the last round needs Assorted to have at
        // least five.
        street.Decorate(Parasol(Assorted[i], Assorted[i + 1]), {left + 106, 308 + i % 2 * 4});
        // Shifting the index by three gives 3, 0, 1, 2, so a basket never has the colour of the
        // sack beside it.
        street.Decorate(FruitBasket(Assorted[(i + 3) % 4]), {left + 90, 288});
        street.Decorate(Sack(Assorted[i]), {left + 122, 288});
    }
    street.Decorate(BambooFence(390), {766, 276});
    Thicket(street, 590, 700, Verge);
    Canvas neighbour(110, 40);
    HipRoof(neighbour, neighbour.Bounds(), OldClay, 26);
    street.Decorate(neighbour, {780, 300});
    // The roof below is 40 high with its foot at 300, so 265 is near its ridge. The depth of 301
    // puts the bird in front of it.
    street.Decorate(Pigeon(), {770, 265}, 301);
    Thicket(street, 856, street.Width() + 20, Verge);
    Dapple(street, {580, 226, 130, 36});
    Dapple(street, {790, 128, 90, 34});
    SetDown(street, Hen(Teak), {846, 252});
}

} // namespace

Place JalanPasar() {
    Place street =
        UnderTheVolcano({.Area = "Jalan Pasar", .File = "J2_JalanPasar", .TilesWide = 60, .TilesHigh = 18}, 500);
    LayStreet(street, Sandstone);
    LayCrossing(street, 222);
    street.Spawn({222, 198});

    Plant(street, BananaTree(), {6, Frontage - 1});
    Build(street, GroceryShop(), 14);
    Build(street, MarketHall(), 128);
    Build(street, GoldShop(), 320);
    street.Person("npc:harun", {368, 144});
    Build(street, Minimarket(), 408);
    Entrance(street, 464, "Minimarket 24");
    // The minimarket ends at 520 and the learning centre begins at 578. A fence 64 wide centred on
    // 550 spans 518 to 582, closing the gap with a little tucked behind both buildings, and the
    // banana tree sorts behind the fence.
    street.Decorate(BambooFence(64), {550, Frontage - 1});
    Plant(street, BananaTree(), {550, Frontage - 3});
    Build(street, LearningCenter(), 578);
    Entrance(street, 628, "GG Learning Center");
    street.Person("npc:hendra", {672, 156});
    Plant(street, Tree(64, 92, Flamboyant), {688, Frontage - 1});
    Build(street, Church(), 694);
    Entrance(street, 756, "Gereja Kasih Sejati");
    Plant(street, Tree(70, 96, Cempaka), {830, Frontage});
    Plant(street, BananaTree(), {950, Frontage - 2});
    Build(street, TinisHouse(), 826);
    Entrance(street, 888, "Kamar Dovi", "Kamar Dovi");
    street.Person("npc:tini", {850, 156});

    OpenTheMarket(street);
    // The first three positions lie in gaps between buildings, such as 405 between the gold shop's
    // end at 402 and the minimarket at 408, and the fourth is just past the last house's end at
    // 950. Check them again when a building moves or changes width.
    RunCables(street, {124, 405, 684, 955});
    // The counter runs along with the positions, so the nine pots are of kinds 0 to 8 from left to
    // right.
    for (int kind = 0; int x : {592, 712, 726, 786, 800, 838, 852, 918, 930})
        street.Put(PottedPlant(kind++), {x, 137});
    street.Ground().Blit(Sandals(Emerald), {906, 138});
    Strew(street.Ground(), {790, 132, 80, 34}, 18, Chalk, Gold[1]);
    SetDown(street, Bin(Emerald), {422, 138});
    street.Put(Motorbike(Scarlet), {504, 146});
    street.Put(Motorbike(Cobalt), {372, 204});
    street.Put(Mirrored(Motorbike(Whitewash)), {416, 203});
    street.Put(Bicycle(Scarlet), {660, 139});
    street.Put(Becak(Emerald), {96, 250});
    street.Put(Angkot(Cobalt, "PASAR 02"), {560, 242});
    street.Put(FoodCart(Lagoon, "BAKSO"), {318, 256});
    street.Light({280, 214, 80, 54});
    SetDown(street, Stool(Scarlet), {356, 255});
    SetDown(street, Stool(Cobalt), {370, 256});
    CrowdTheFarSide(street);
    return street;
}

} // namespace Dovi::Art::City::Outdoor
