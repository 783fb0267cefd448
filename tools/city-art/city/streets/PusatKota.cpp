/*
 * Draws the town centre as one Place: a row of building fronts along the top and, below the road,
 * a paved square around a fountain. The smaller functions each draw one building or fixture on its
 * own canvas, in coordinates that start at its top left corner, and PusatKota sets them out in
 * street coordinates. Within a building later calls cover earlier ones, so the walls come first.
 * PusatKota lays the roadway before anything else and calls LayTheSquare last, which paves its
 * ground before furnishing it.
 */
#include "city/streets/Places.h"
#include "city/streets/kit/Street.h"
#include "common/Dither.h"

namespace Dovi::Art::City::Outdoor {
namespace {

constexpr int SquareTop = FarKerb + 5, SquareBottom = 336;

// Two sets of diagonals, each four pixels apart, cross to make the trellis: (2, 2) sums to 4 and
// is bright, (1, 2) gives 3 and 199 and is deep. 200 is a multiple of 4, so adding it does not
// shift the pattern.
Pixel Lattice(int x, int y) {
    return (x + y) % 4 == 0 || (x - y + 200) % 4 == 0 ? GreenGlaze[Bright] : GreenGlaze[Deep];
}

/// A ribbed onion dome under its crescent.
Canvas Dome(int width) {
    constexpr int Finial = 11;
    const int height = width * 2 / 3;
    Canvas dome(width + 2, height + Finial);
    dome.Paint({1, Finial, width, height}, [&](int x, int y) {
        // up falls from 1 in the top row towards 0 at the foot. above is 0 at up = 0.22, where the
        // dome is widest, and about 1.08 at the very top, which is why the value under the root is
        // held at 0. The floor of 0.1 on reach keeps the next division off zero and leaves a blunt
        // tip, four pixels wide on a 48-pixel dome.
        const float up = float(height + Finial - y) / float(height), above = (up - 0.22f) / 0.72f;
        const float reach = std::max(std::sqrt(std::max(1 - above * above, 0.f)), 0.1f);
        const float across = float(2 * x - 1 - width) / float(width) / reach;
        if (std::abs(across) > 1)
            return Clear;
        // across is already divided by reach, so the ribs draw together towards the tip. The
        // product runs from 0 to 44 and gives six ribs, at 4, 11, 18, 25, 32 and 39. Domes of 30
        // pixels or less stay plain.
        const bool rib = width > 30 && int((across + 1) * 22) % 7 == 4;
        const float light =
            3.3f - 2.2f * (across + 0.35f) * (across + 0.35f) * (across > -0.35f ? 0.6f : 1.5f) + up * 0.9f;
        return rib ? Gold[int(light) - 2] : Shade(GreenGlaze, std::max(light, 1.f), x, y, 0.4f);
    });
    // Outlined before the crescent goes on, so the crescent gets no green edge.
    dome.Outline(GreenGlaze[Edge]);
    dome.Stand(Sheet("..zzy.. .zy.... zy..... zy..... zy....y .zy..yx ..yyyx. ...y... ..zyx.. ..yxx.. ...x..."),
               {width / 2 + 1, Finial});
    return dome;
}

Prop Minaret() {
    Prop tower(30, 116);
    Wall(tower, {5, 46, 20, 70}, Whitewash);
    Wall(tower, {7, 22, 16, 24}, Whitewash);
    Arch(tower, {9, 26, 11, 15}, Yellow, Lattice);
    Arch(tower, {9, 56, 11, 18}, Yellow, Lattice);
    Arch(tower, {9, 84, 11, 18}, Yellow, Lattice);
    tower.Day.Stand(Dome(16), {15, 22});
    for (int y : {21, 77})
        Ledge(tower, {4, y, 22, 4}, GreenGlaze);
    Railing(tower.Day, {2, 38, 26, 8}, Yellow);
    Ledge(tower, {1, 45, 28, 4}, GreenGlaze);
    Plinth(tower, {6, 107, 18, 9});
    return tower;
}

Prop Mosque() {
    Prop mosque(180, 118);
    Wall(mosque, {5, 60, 170, 58}, Whitewash);
    HipRoof(mosque.Day, {0, 42, 180, 24}, GreenGlaze, 22);
    Wall(mosque, {66, 42, 48, 14}, Cream);
    // Dome(48) has 32 rows of dome and 11 of finial, 43 in all, so with its foot at 43 the
    // crescent just reaches the top of the canvas.
    mosque.Day.Stand(Dome(48), {90, 43});
    Ledge(mosque, {63, 42, 54, 4}, Yellow);
    for (int x : {26, 154}) {
        Wall(mosque, {x - 9, 46, 18, 10}, Cream);
        mosque.Day.Stand(Dome(18), {x, 47});
    }
    Plinth(mosque, {6, 110, 168, 8});
    for (int x : {11, 38, 118, 145})
        Arch(mosque, {x, 75, 23, 34}, Yellow, Lattice);
    Arch(mosque, {70, 70, 40, 48}, Yellow, Lattice);
    // The door fills the lower part of the big arch, so whatever light the arch left there is
    // wiped first. Erasing after PanelDoor would also take away any light of the door's own.
    mosque.Lit.Erase({76, 86, 28, 32});
    PanelDoor(mosque, {76, 86, 28, 32}, Teak);
    Signboard(mosque, {37, 55, 106, 14}, GreenGlaze, Gold[2], "MASJID AL-AMANAH");
    // The shine box is the sign's box drawn in by one pixel on each side, as on the bank and the
    // shops, so the two have to move together.
    Shine(mosque, {38, 56, 104, 12});
    WallLamp(mosque, {63, 84});
    WallLamp(mosque, {111, 84});
    return mosque;
}

Prop Bank() {
    Prop bank(140, 112);
    Wall(bank, {5, 20, 130, 92}, Cream);
    HipRoof(bank.Day, {0, 0, 140, 24}, Slate, 16);
    for (int x = 14; x < 120; x += 24)
        Arch(bank, {x, 29, 16, 22}, Whitewash,
             [](int across, int down) { return Sky[1 + ((across + down) % 11 < 3)]; });
    Signboard(bank, {2, 53, 136, 20}, Lagoon, Chalk, "BANK SYARIAH", "KANTOR CABANG CEMPAKA");
    Shine(bank, {3, 54, 134, 18});
    ShopWindow(bank, {16, 79, 30, 25}, Lagoon, {});
    ShopWindow(bank, {94, 79, 30, 25}, Lagoon, {});
    GlassDoor(bank, {56, 77, 28, 35}, Lagoon);
    for (int x : {7, 48, 86, 126})
        Pillar(bank, {x, 73, 6, 39}, Whitewash);
    return bank;
}

Prop ConvenienceStore() {
    Prop shop(116, 86);
    Wall(shop, {3, 26, 110, 60}, Whitewash);
    HipRoof(shop.Day, {0, 4, 116, 26}, OldClay, 18);
    ShopWindow(shop, {7, 52, 36, 28}, Zinc, Assorted);
    ShopWindow(shop, {73, 52, 35, 28}, Zinc, Assorted);
    GlassDoor(shop, {44, 51, 28, 35}, Zinc);
    Signboard(shop, {0, 28, 116, 21}, Shades(0x6a4aa0), Chalk, "IDMARET", "DEKAT & LENGKAP");
    for (int x : {6, 96})
        shop.Day.Blit(Sheet("....zzzzz..... ...z.....z.... zzzzzzzzzzzzz. .zy.zy.zy.zy.. .zzzzzzzzzzy.. ..zy.zy.zyy... "
                            "..yyyyyyyyy..."),
                      {x, 35});
    Shine(shop, {1, 29, 114, 19});
    return shop;
}

Prop ChickenShop() {
    Prop shop(112, 104);
    Wall(shop, {3, 36, 106, 68}, Butter);
    FlatRoof(shop.Day, {0, 26, 112, 14}, Orange);
    Ball(shop.Day, {43, 12, 26, 26}, Yellow);
    shop.Day.Blit(
        Sheet(R"(......%%%%%.. .....%iihhh%. ....%iihhhhg% ....%ihhghhg% ....%hhhhhgg% ....%hhghhgg% ....%hhhggg%.
                                ...%ml%%%%%.. .%%ml%....... %mmm%........ %ml%......... .%%..........)"),
        {49, 18});
    Shine(shop, {47, 16, 18, 18});
    for (int x : {7, 71})
        ShopWindow(shop, {x, 70, 34, 26}, Teak, std::array{Orange, Yellow, Bamboo});
    GlassDoor(shop, {42, 69, 28, 35}, Teak);
    // Drawn after the glass so that it hangs in front: it ends at 58 + 13 = 71 and hides the top
    // row of the windows and the top two of the door.
    Awning(shop.Day, {0, 58, 112, 13}, Orange, Yellow);
    Signboard(shop, {20, 37, 72, 21}, Teak, Gold[2], "F F C", "AYAM GORENG");
    Shine(shop, {21, 38, 70, 19});
    return shop;
}

/// Pak Darto's row of rented rooms, with a tarpaulin over the leak.
Prop RentedHouse() {
    Prop house(104, 78);
    Wall(house, {5, 28, 94, 50}, Peach);
    Plinth(house, {6, 70, 92, 8});
    for (int x : {10, 54}) {
        PanelDoor(house, {x, 45, 18, 33}, Lagoon);
        Window(house, {x + 21, 47, 16, 18}, Lagoon);
    }
    HipRoof(house.Day, {0, 2, 104, 32}, OldClay, 16);
    Slab(house.Day, {58, 12, 20, 12}, Cobalt);
    for (int x : {59, 72})
        Slab(house.Day, {x, 12, 6, 4}, Brick);
    house.Stand(Notice({"KONTRAKAN"}, Whitewash, Sky[0]), {52, 45});
    return house;
}

/// The town's emblem: a cempaka flower, half open.
Canvas CempakaFlower() {
    return Sheet(R"(
        ........x........
        .......xWx.......
        ...x..xWzyx..x...
        ..xWx.xWzyx.xzx..
        ..xWzxxWzyxxzyx..
        x.xWzyxzzyxzzyx.x
        xxxzzyxzzyxzyyxxx
        xWzxzyxzyyxzyxzyx
        .xzzxzyxyxzyxzyx.
        ..xzyxyyxyyxyyx..
        ...xxyyyyyyyxx...
        .....xxxxxxx.....)");
}

// Builds the stone wall as a stack of ellipses from the bottom up, each covering all but the lower
// edge of the one before. With a wall of 7, drops 6 and 5 are Deep and 4 to 1 are Dim; with a wall
// of 3, both drops are Deep.
void Basin(Canvas& canvas, Box rim, int wall) {
    canvas.Ellipse(rim.Moved(0, wall), Sandstone[Edge]);
    for (int drop = wall - 1; drop > 0; --drop)
        canvas.Ellipse(rim.Moved(0, drop), Sandstone[drop > wall - 3 ? Deep : Dim]);
    canvas.Ellipse(rim, Whitewash[Base]);
    canvas.Ring(rim, Sandstone[Deep]);
    const Box water = rim.Inset(rim.H / 9 + 1);
    canvas.Ellipse(water, Water[Deep]);
    // Starts two rows lower but ends on the same bottom row, so the deep water stays visible as a
    // shadow under the far rim.
    canvas.Ellipse({water.X + 1, water.Y + 2, water.W - 2, water.H - 2}, Water[Base]);
}

Prop Fountain() {
    Prop fountain(96, 72);
    Canvas& day = fountain.Day;
    day.Ellipse({6, 42, 90, 30}, CastShadow);
    Basin(day, {2, 30, 90, 32}, 7);
    day.Ring({24, 41, 46, 14}, Water[Bright]);
    day.Ring({34, 44, 26, 8}, Water[Bright]);
    Post(day, {42, 26, 10, 23}, Sandstone);
    Basin(day, {30, 19, 34, 11}, 3);
    Post(day, {45, 10, 5, 15}, Sandstone);
    day.Blit(CempakaFlower(), {39, 0});
    for (int side : {-1, 1})
        for (int reach : {20, 27}) {
            // For side 1 and reach 20 the jet leaves the upper basin at (61, 24) and lands at (67,
            // 50). Reach 27 bends higher and lands farther out and farther back, at (74, 47).
            const Point splash{47 + side * reach, 60 - reach / 2};
            day.Curve({47 + side * 14, 24}, {splash.X, 44 - reach}, splash, Sky[3]);
            day.Blit(Sheet("W...W .W.W. MWWWM"), splash - Point{2, 2});
        }
    return fountain;
}

Prop TownName() {
    // Scaled before it is outlined, so the two outlines are not doubled in width.
    Canvas letters = Text("CEMPAKA", Scarlet[Base], Font::Large).Scaled(2).Outlined(Chalk).Outlined(Scarlet[Edge]);
    Canvas sign(letters.Width() + 6, letters.Height() + 5);
    Slab(sign, {0, letters.Height() - 2, sign.Width(), 7}, Concrete);
    sign.Blit(letters, {3, 0});
    Prop name = sign;
    Shine(name, {3, 0, letters.Width(), letters.Height()});
    return Grounded(name);
}

void LayTheSquare(Place& street) {
    Canvas& ground = street.Ground();
    // Comes first because it covers the ground from SquareTop down; the lawns, the circle and the
    // pigeons have to go on top of it.
    ground.Paint({0, SquareTop, street.Width(), street.Height()}, Pavers(Sandstone));
    for (int x : {-4, 612}) {
        LayLawn(street, {x, 260, 226, 38});
        LayLawn(street, {x, 324, 226, 38});
    }
    Dapple(street, {-20, 296, 130, 40});
    Dapple(street, {690, 300, 150, 40});
    for (int x : {270, 562})
        street.Put(FlowerBed({60, 18}, Gold[1], Red[2]), {x, 340});
    street.Put(Bicycle(Yellow), {660, 340});
    street.Floor({12, SquareTop, street.Width() - 24, SquareBottom - SquareTop});
    LayCircle(street, {326, 258, 180, 76}, Terracotta);
    street.Put(Fountain(), {416, 318});
    street.Light({340, 250, 152, 84});
    street.Put(Bench(38), {306, 288});
    // The basket's foot is at 283, behind the bench's 288, so it is given a depth of 289 to be
    // drawn in front of the seat.
    street.Decorate(FruitBasket(Magenta), {298, 283}, 289);
    street.Person("npc:ratna", {342, 300});
    street.Put(Bench(38), {526, 288});
    street.Person("npc:sinta", {562, 298});
    for (int x : {246, 590})
        PutLamp(street, {x, 300});
    for (Point at : {Point{478, 316}, {492, 322}, {486, 306}})
        ground.Blit(at.X > 480 ? Pigeon().FlippedX() : Pigeon(), at);

    street.Put(TownName(), {150, 290});
    street.Put(Bush({44, 34}, Bougainvillea), {74, 290});
    street.Put(Bush({36, 30}, Cempaka), {30, 284});
    street.Put(FoodCart(Scarlet, "SATE"), {650, 300});
    street.Light({610, 260, 84, 56});
    SetDown(street, Stool(Emerald), {688, 298});
    street.Put(FlowerBed({70, 24}, Rose[2], Chalk), {748, 292});
    street.Put(Bush({40, 32}, Flamboyant), {808, 292});
    // The feet lie 5 and 9 pixels below the lower edge, so the greenery is cut off by it. Hedge,
    // planter and hedge span -8 to 224, 226 to 606 and 608 to 840, which closes the whole front of
    // the square.
    for (int x : {108, 724})
        street.Decorate(Hedge(232, 26, Cempaka), {x, street.Height() + 5});
    street.Decorate(Planter(380, Bougainvillea), {416, street.Height() + 9});
}

} // namespace

Place PusatKota() {
    Place street =
        UnderTheVolcano({.Area = "Pusat Kota", .File = "J4_PusatKota", .TilesWide = 52, .TilesHigh = 22}, 490);
    LayStreet(street, Concrete);
    LayCrossing(street, 416);
    street.Spawn({416, 166});

    Plant(street, CoconutPalm(104, 10), {248, Frontage - 1});
    Build(street, Minaret(), 10);
    Build(street, Mosque(), 42);
    // An entrance has to sit at the building's x plus the middle of its door box. Here that is 42
    // + 76 + 14 = 132; the bank gives 268 + 56 + 14 = 338. Moving a building or its door means
    // changing this number too.
    Entrance(street, 132, "Masjid Al-Amanah");
    for (int pair = 0; Point at : {Point{102, 136}, {92, 139}, {154, 137}, {165, 136}, {160, 144}})
        street.Ground().Blit(Sandals(Assorted[pair++ % 4]), at);
    street.Put(Planter(40, Cempaka), {62, 140});
    street.Put(Planter(40, Cempaka), {202, 140});

    Build(street, Bank(), 268);
    Entrance(street, 338, "Bank Syariah");
    street.Person("npc:bank", {378, 154});
    for (int x : {284, 304, 398})
        street.Put(PottedPlant(8), {x, 137});
    street.Decorate(Umbul(Lagoon), {262, Frontage + 2});

    Plant(street, Tree(60, 80, Cempaka, 4), {430, Frontage - 1});
    Build(street, ConvenienceStore(), 448);
    Entrance(street, 506, "Idmaret");
    street.Person("npc:joko", {546, 160});
    for (int x : {460, 470})
        SetDown(street, WaterBottle(), {x, 138});
    SetDown(street, Bin(Cobalt), {556, 137});

    Build(street, ChickenShop(), 578);
    Entrance(street, 634, "FFC");
    street.Put(StandingBoard(Notice({"PAKET", "HEMAT"}, Yellow, Red[0]), 6), {674, 145});
    Plant(street, BananaTree(), {706, Frontage - 1});
    Build(street, RentedHouse(), 718);
    SetDown(street, Bucket(Scarlet), {806, 138});
    street.Person("npc:darto", {752, 154});

    // Each x falls clear of the fronts: 412 and 571 in the gaps on either side of the convenience
    // store, 826 just past the rented house, which ends at 822.
    RunCables(street, {412, 571, 826});
    PutLamp(street, {232, 140});
    street.Put(Becak(Yellow), {110, 222});
    street.Put(Mirrored(Motorbike(Iron)), {330, 203});
    LayPuddle(street, {720, 192, 36, 10});
    Dapple(street, {400, 128, 70, 30});
    street.Put(Motorbike(Emerald), {596, 203});
    street.Put(Motorbike(Scarlet), {640, 204});
    street.Put(Angkot(Orange, "KAMPUS 05"), {224, 226});
    LayTheSquare(street);
    return street;
}

} // namespace Dovi::Art::City::Outdoor
