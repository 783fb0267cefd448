/*
 * Draws the campus: a faculty hall behind a paved forecourt, with a road and a fenced edge in
 * front. Helpers build the hall, the canteen and smaller pieces, while LayTheForecourt paints the
 * ground and marks where one can walk. It runs before anything is placed. Most of the layout is
 * measured from Middle, and the road's two rows are shared by its painting, its crossing and its
 * floor.
 */
#include "city/streets/Places.h"
#include "city/streets/kit/Street.h"

namespace Dovi::Art::City::Outdoor {
namespace {

constexpr int RoadTop = 226, RoadBottom = 280, Middle = 320;

Prop Faculty() {
    Prop hall(320, 116);
    Wall(hall, {6, 36, 308, 80}, Cream);
    hall.Day.Paint({7, 102, 302, 13}, Brickwork());
    for (int x : {18, 46, 74, 226, 254, 282})
        for (int y : {47, 80})
            Window(hall, {x, y, 19, 19}, Teak, Whitewash);
    Ledge(hall, {4, 71, 312, 4}, Whitewash);
    HipRoof(hall.Day, {0, 16, 320, 26}, Clay, 22);

    // The entrance block is a second wall over the first. It comes after the ledge and the main
    // roof to cut across them, and its own joglo roof then covers its top edge.
    Wall(hall, {104, 38, 112, 78}, Whitewash);
    for (int x : {114, 182})
        ShopWindow(hall, {x, 81, 24, 28}, Teak, {});
    GlassDoor(hall, {145, 80, 30, 36}, Teak);
    for (int x : {105, 138, 176, 208})
        Pillar(hall, {x, 70, 7, 46}, Whitewash);
    JogloRoof(hall.Day, {92, 0, 136, 46}, Clay);
    Signboard(hall, {101, 50, 118, 22}, Shades(0x2f4c8c), Gold[2], "FAKULTAS EKONOMI", "DAN BISNIS ISLAM");
    Shine(hall, {102, 51, 116, 20});
    for (int x : {40, 262})
        hall.Day.Blit(AirConditioner(), {x, 69});
    return hall;
}

// A free-standing piece: it is passed through Grounded and placed with Put, where the buildings go
// through Build.
Prop NameStone() {
    Prop stone(104, 34);
    Wall(stone, {2, 3, 100, 31}, Brick, Brickwork());
    Ledge(stone, {0, 0, 104, 5}, Concrete);
    Signboard(stone, {7, 8, 90, 21}, Iron, Gold[2], "KAMPUS CEMPAKA", "ILMU - AMAL - AMANAH");
    Shine(stone, {8, 9, 88, 19});
    return Grounded(stone);
}

Prop Canteen() {
    Prop canteen(96, 68);
    Wall(canteen, {4, 18, 88, 50}, Mint);
    OpenShop(canteen, {10, 32, 74, 24}, Assorted);
    canteen.Day.Blit(Sachets(3), {14, 34});
    Ledge(canteen, {7, 54, 80, 4}, Teak);
    canteen.Day.Blit(CrackerTin(Cobalt), {68, 45});
    ZincRoof(canteen.Day, {0, 4, 96, 20}, Brick);
    canteen.Stand(Notice({"KANTIN & FOTOKOPI"}, Yellow, WarmInk), {48, 31});
    return canteen;
}

/// Salsa's box of unsorted receipts.
Canvas ReceiptBox() {
    return Sheet(R"(...W..ml.W... .aWmlWWlWmla. aeWmmlWmlmlda aeeeeeeeeedda addddeeddddca addddeeddddca adWWWddddddca
                    addddddddddca aaaaaaaaaaaaa)");
}

void LayTheForecourt(Place& campus) {
    Canvas& ground = campus.Ground();
    ground.Paint({0, Frontage, campus.Width(), RoadTop - Frontage}, Pavers(Sandstone));
    // The gap between the second and third lawn, 270 to 370, leaves room for the round paving,
    // which spans 282 to 358. The first lawn starts at -2 so that its left edge falls outside the
    // picture.
    for (Box lawn : {Box{-2, 170, 94, 38}, {122, 170, 148, 38}, {370, 170, 130, 38}})
        LayLawn(campus, lawn);
    for (int x : {134, 258})
        campus.Put(FlowerBed({24, 24}, Gold[1], Red[2]), {x, 204});
    Dapple(campus, {-10, 124, 120, 50});
    LayCircle(campus, {Middle - 38, 172, 76, 34}, Terracotta);
    InlayFlower(campus, {Middle, 189}, 26);
    LayRoad(campus, RoadTop, RoadBottom);
    LayCrossing(campus, Middle, RoadTop, RoadBottom);
    // The road's floor begins 16 above the road and the forecourt's ends two below RoadTop, so the
    // two overlap and one can walk from one to the other.
    campus.Floor({0, RoadTop - 16, campus.Width(), RoadBottom - RoadTop + 16});
    campus.Floor({12, Frontage + 2, campus.Width() - 24, RoadTop - Frontage});
}

} // namespace

Place Kampus() {
    Place campus =
        UnderTheVolcano({.Area = "Kampus Cempaka", .File = "K1_Kampus", .TilesWide = 40, .TilesHigh = 20}, 556);
    LayTheForecourt(campus);
    campus.Spawn({Middle, 218});

    Plant(campus, Tree(104, 108, Evergreen, 2), {42, Frontage + 2});
    Plant(campus, Tree(72, 96, Flamboyant, 3), {138, Frontage - 1});
    Build(campus, Faculty(), Middle - 160);
    Entrance(campus, Middle, "Lobi Kampus");
    // The outer two, 196 and 444, divide by four and get Bougainvillea; 238 and 402 leave 2 and
    // get Cempaka.
    for (int x : {196, 238, 402, 444})
        campus.Put(Planter(38, x % 4 ? Cempaka : Bougainvillea), {x, 139});
    campus.Decorate(Flagpole(104), {490, Frontage + 4});
    Build(campus, Canteen(), 528);
    for (int x : {548, 566, 600})
        SetDown(campus, Stool(Cobalt), {x, 140});
    campus.Light({520, 110, 110, 56});

    campus.Put(StandingBoard(PinBoard({60, 28}, "MADING", Cobalt), 12, &Clay), {106, 142});
    campus.Object("npc:mading", {106, 142});
    campus.Person("npc:dewi", {56, 158});
    campus.Person("npc:ilham", {158, 160});
    campus.Person("npc:fadli", {266, 160});
    campus.Person("npc:yusuf", {378, 160});

    campus.Put(NameStone(), {196, 208});
    campus.Put(Bush({36, 28}, Bougainvillea), {30, 200});
    campus.Put(Bench(38), {452, 194});
    campus.Decorate(ReceiptBox(), {446, 187}, 195);
    campus.Person("npc:salsa", {416, 198});
    for (int x : {76, 490})
        PutLamp(campus, {x, 224});
    campus.Light({Middle - 80, 140, 160, 80});
    // Two bikes to a row, the second row shifted by 8 and lowered by 18: bays 0 to 3 stand at
    // (554, 190), (600, 190), (562, 208) and (608, 208). The counter is used four times in one
    // statement, so it is raised separately.
    for (int bay = 0; const Ramp& paint : {Scarlet, Whitewash, Iron, Cobalt}) {
        campus.Put(Motorbike(paint), {554 + bay % 2 * 46 + bay / 2 * 8, 190 + bay / 2 * 18});
        ++bay;
    }
    campus.Put(FoodCart(Yellow, "CILOK"), {420, 286});
    campus.Put(Bicycle(Cobalt), {220, 250});
    campus.Put(Angkot(Orange, "KAMPUS 05"), {130, 286});

    // Each fence is 264 wide, so they end at 262 and resume at 378. That opening is the 116 of
    // paving laid below, and the long planter stands in its middle.
    for (int x : {130, 510})
        campus.Decorate(Fence(264, Cream, Cobalt), {x, 308});
    Thicket(campus, 0, Middle - 76, 294);
    Thicket(campus, Middle + 84, campus.Width() + 20, 294);
    campus.Ground().Paint({Middle - 58, RoadBottom + 5, 116, 40}, Pavers(Sandstone));
    campus.Decorate(Planter(100, Flamboyant), {Middle, 316});
    return campus;
}

} // namespace Dovi::Art::City::Outdoor
