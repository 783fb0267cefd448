/*
 * Builds the square in front of the railway station. DepanStasiun paints the ground from the
 * street up to its inlay, then adds the railway, the station and its entrance, and after them
 * plants, benches, people and vehicles. The helpers above it draw single pieces, either as a Prop
 * with layers such as Day or as a plain Canvas. Much of the layout is measured from Middle, so the
 * door, the crossing and the arrival point stay in line.
 */
#include "city/streets/Places.h"
#include "city/streets/kit/Street.h"

namespace Dovi::Art::City::Outdoor {
namespace {

constexpr int Middle = 272;

Pixel Fanlight(int x, int y) {
    // Bars fall on every fifth column and sixth row. Between them the bool adds 0 or 1 to the
    // index, which gives a slanting gleam four pixels wide every 17.
    return x % 5 == 0 || y % 6 == 0 ? Whitewash[Dim] : Sky[1 + ((x + y) % 17 < 4)];
}

Prop Station() {
    Prop station(288, 116);
    Wall(station, {6, 58, 276, 58}, Whitewash);
    Plinth(station, {7, 105, 274, 11});
    for (int x : {16, 50, 214, 248}) {
        Arch(station, {x, 72, 23, 32}, Orange, Fanlight);
        // Pillars stand on the side of the arch that faces the centre: the arch at 16 gets one at
        // 42, the arch at 248 gets one at 240.
        Pillar(station, {x < 144 ? x + 26 : x - 8, 64, 5, 52}, Whitewash);
    }
    HipRoof(station.Day, {0, 30, 288, 34}, OldClay, 26);

    // The middle block is drawn after the long hip roof, so that it covers the roof behind it.
    Wall(station, {86, 46, 116, 70}, Whitewash);
    Plinth(station, {87, 105, 114, 11});
    GableRoof(station.Day, {78, 2, 132, 48}, Clay, Whitewash, 12);
    Ball(station.Day, {135, 26, 19, 19}, Iron);
    station.Day.Ellipse({137, 28, 15, 15}, Chalk);
    Shine(station, {138, 30, 13, 11});
    // The face is 7 by 7, so its centre lies at 141 + 3, 32 + 3, which is where the hand below
    // starts. Move both together.
    station.Blit(Sheet("...#... ....... ...#... #..##.# ...#... ....... ...#..."), {141, 32});
    station.Day.Line({144, 35}, {144, 30}, Ink);
    Signboard(station, {92, 48, 104, 20}, Shades(0x2f4c8c), Chalk, "STASIUN CEMPAKA", "+214 M");
    Shine(station, {93, 49, 102, 18});
    Arch(station, {122, 70, 44, 46}, Orange, Fanlight);
    GlassDoor(station, {129, 85, 30, 31}, Teak);
    station.Day.Blit(Notice({"JADWAL", "06.15", "13.00"}, Iron, Chalk), {90, 78});
    station.Day.Blit(Notice({"LOKET", "<"}, Emerald, Chalk), {170, 80});
    WallLamp(station, {119, 72});
    WallLamp(station, {165, 72});
    return station;
}

Prop Carriage() {
    Prop carriage(150, 52);
    Canvas& day = carriage.Day;
    day.RoundedFill({0, 0, 150, 20}, 6, Zinc[Edge]);
    day.RoundedFill({1, 1, 148, 18}, 6, Zinc[Base]);
    day.HLine(6, 2, 138, Zinc[Bright]);
    // Starts at row 10 and covers the lower part of the rounded shapes, so just the top corners
    // stay round.
    Slab(day, {0, 10, 150, 34}, Cream);
    day.Fill({1, 32, 148, 11}, Emerald[Base]);
    // Seven windows, from x 6 to x 126; the last ends at 142, inside the 150 of the body.
    day.Fill({1, 30, 148, 2}, Orange[Base]);
    for (int x = 6; x < 140; x += 20)
        Window(carriage, {x, 14, 16, 13}, Zinc, Emerald);
    day.Fill({6, 44, 138, 8}, Stone[0]);
    return carriage;
}

/// The line runs behind the fence and the station, and a train waits on it.
void LayTheRailway(Place& square) {
    for (int x : {-10, 144, 470})
        square.Decorate(Carriage(), {x, Frontage - 6});
    for (int x : {64, 480})
        square.Decorate(Fence(132, Whitewash, Iron), {x, Frontage - 1});
}

Canvas TravelJournal() {
    return Sheet(".jjjjjvjjjjj. jmmmmlvmmmmlj jmPPmlvmPPmlj jmmmmlvmmmmlj jmPPPlvmPmmlj FGGGGGvGGGGGF .FFFFFvFFFFF.");
}

Canvas Luggage() {
    return Sheet(R"(....%%%%........... ....%..%........... .%%%%%%%%%%........ %dcaccccacb%aaaaaaa %ccaccccacb%eeweeda
                    %ccaWWccacb%wwwwwwa %ccaWWccacb%ddwddca %ccaccccacb%ddwddca %bbabbbbabb%ddwddca .%%%%%%%%%%aaaaaaaa)");
}

} // namespace

Place DepanStasiun() {
    Place square = UnderTheVolcano({.Area = "Depan stasiun",
                                    .File = "DepanStasiun",
                                    .TilesWide = 34,
                                    .TilesHigh = 18,
                                    .WorldCenter = Point{30, 0}},
                                   450);
    LayStreet(square, Concrete);
    // The circle is 104 wide, hence Middle - 52. It has to be laid after the street and before the
    // flower, since each is painted over the last.
    LayCircle(square, {Middle - 52, 138, 104, 32}, Terracotta);
    InlayFlower(square, {Middle, 155}, 26);
    Dapple(square, {-10, 128, 110, 50});
    LayCrossing(square, Middle);
    square.Spawn({Middle, 162});

    LayTheRailway(square);
    // The station is 288 wide with its door centred on 144, so this left edge puts the door at
    // Middle, where the entrance is.
    Build(square, Station(), Middle - 144);
    Entrance(square, Middle, "Dalam stasiun");
    // Both pots stand 46 from Middle. The whole-number division makes their arguments 6 and 9.
    for (int x : {226, 318})
        square.Put(PottedPlant(x / 100 * 3), {x, 138});
    square.Decorate(Umbul(Scarlet), {120, Frontage + 2});
    square.Decorate(Umbul(Yellow), {424, Frontage + 2});
    PutLamp(square, {100, 150});
    PutLamp(square, {446, 150});
    Plant(square, Tree(84, 104, Cempaka, 8), {24, Frontage + 6});
    Strew(square.Ground(), {10, 132, 90, 40}, 22, Chalk, Gold[1]);

    square.Put(Bench(44), {170, 142});
    SetDown(square, Luggage(), {140, 144});
    square.Person("Dimas", {206, 160});
    square.Put(Bench(44), {378, 142});
    square.Object("Buku perjalanan", {378, 136}, "BukuPerjalanan", TravelJournal());
    square.Person("Raka", {338, 160});
    square.Put(StandingBoard(Notice({"WARUNG >", "PASAR >"}, Emerald, Chalk), 20), {494, 146});
    square.Person("Discovery", {124, 166});
    // Pigeons are painted into the ground itself, so they are not separate things standing on the
    // square.
    for (Point at : {Point{402, 158}, {414, 163}})
        square.Ground().Blit(Pigeon(), at);

    square.Put(Becak(Scarlet), {128, 250});
    square.Put(Becak(Cobalt), {194, 252});
    square.Put(Angkot(Emerald, "STASIUN"), {392, 246});
    // The road west is shut, so that its end reads as an end.
    square.Put(StandingBoard(Notice({"ADA", "PERBAIKAN", "JALAN"}, Yellow, Ink), 8), {30, 226});
    for (Point at : {Point{12, 196}, {14, 250}, {58, 214}})
        SetDown(square, Sheet("...f... ..fif.. ..fhf.. .fWWlf. .fihgf. .fihgf. fWWWllf fihhggf NNNNNNN"), at);

    square.Decorate(Fence(square.Width(), Whitewash, Emerald), {Middle, 278});
    Thicket(square, 0, square.Width() + 20, 262);
    return square;
}

} // namespace Dovi::Art::City::Outdoor
