/*
 * Builds the ground floor of the boarding house as a Place. BoardingHouse() opens a Room wider
 * than the default, lets SittingCorner and ActivityTable fill their areas through a reference to
 * it, and then adds the wall pieces, the stairs, the remaining furniture and the ways out. Named
 * objects reuse the coordinates of the furniture they belong to, so the two must be moved
 * together.
 */
#include "city/rooms/Rooms.h"
#include "city/rooms/kit/Kit.h"

namespace Dovi::Art::City::Indoors {

namespace {

// Shared by the picture of the stairs and the back door, so that the way up stays where the stairs
// are drawn.
constexpr int StairsX = 344;

/// The stairs climb into the back wall and out of the light.
Canvas Stairs() {
    constexpr int Width = 36, Height = 66, Rise = 7;
    Canvas flight(Width, Height, Ink);
    // Nine steps are drawn from the bottom up, at y 59, 52 and so on to 3. A step is a 4-pixel
    // tread and a 3-pixel riser, which together make Rise.
    for (int y = Height - Rise; y > 0; y -= Rise) {
        flight.Blit(Block(Width, 4, Rise - 4, Bamboo, Teak), {0, y});
        flight.Fill({11, y, 14, 4}, Red[2]);
        flight.Fill({11, y + 4, 14, Rise - 4}, Red[0]);
        // The shade goes over step and carpet alike and grows with height: 0 on the lowest step,
        // 56 * 3 = 168 on the top one. The cast holds no more than 255, so at a Height of 99 the
        // tenth step and beyond would still climb, but the fourteenth would reach 273 and wrap to
        // 17.
        flight.Fill({0, y, Width, Rise}, Dark(std::uint8_t((Height - Rise - y) * 3)));
    }
    // The side posts come after the steps, so the shade does not darken them. The cap is 3 rows
    // high and starts at Height - 25, which ends it just where the 22-pixel post begins.
    for (int x : {0, Width - 4}) {
        Bevel(flight, {x, 0, 4, Height}, Teak, 1);
        Bevel(flight, {x, Height - 22, 4, 22}, Teak);
        flight.Blit(Flat(".ed. eddc .cb."), {x, Height - 25});
    }
    return Arched(flight, Arch::Round, Plaster, 3);
}

Canvas Guitar() {
    return Thing(R"(
        ...aa...
        ..Qaa...
        ...aaQ..
        ...bb...
        ...ba...
        ...ba...
        ...ba...
        ...ba...
        .iibahh.
        .ihbahg.
        .ihbahg.
        ..h%%g..
        .ih%%hg.
        ihhhhhhg
        ihhaahhg
        ihhhhhgg
        .hhhhgg.)");
}

void SittingCorner(Room& room) {
    room.HangWindow([](Hour hour) { return Shuttered(Window(40, 42, Teak, hour), Green, hour); }, {56, 40});
    room.Lay(Rug(96, 50, Batik(Clay), Scarlet), {62, 128});
    room.Put(With(Sofa(3, Green), {{SleepingCat(Steel), {44, 20}}}), {58, 102});
    room.Put(Topped(Table(44, 11, Teak), 10, {Teapot(), Coffee(), Fritters()}), {58, 138});
    room.Put(Guitar(), {96, 96});
    room.Put(Palm(), {18, 98});
    room.Person("Ustadz Farid", {108, 130});
}

void ActivityTable(Room& room) {
    room.Lay(Rug(112, 60, Weave(Bamboo), Teal), {252, 152});
    for (int x : {-18, 4, 24})
        room.Put(Chair(Teak), {250 + x, 146});
    room.Put(Topped(CoveredTable(74, 17, Batik(Sky)), 15, {BookPile(), Papers(), Pencils(), OpenBook(Sky), Thermos()}),
             {252, 166});
    room.Object("Meja kegiatan", {252, 166});
    room.Light({252, 150}, 60);
    room.Person("Raka", {182, 146});
}

} // namespace

Place BoardingHouse() {
    Room room({.Area = "Lantai 1 kos", .File = "LantaiSatuKos", .TilesWide = 24, .WorldCenter = Point{30, -24}},
              {.Wall = Limewash(Cream),
               .Dado = Panels(Teak, 22),
               .Floor = Tegel(Hex(0xd4c49c), Hex(0xc2bc94), Hex(0xc8ac84))});
    SittingCorner(room);
    ActivityTable(room);
    room.Hang(Pinboard(66, 38, "INFO & BANTUAN"), {146, 42});
    // The board hangs at y 42, but its object point is 40 lower, on the same x.
    room.Object("Papan bantuan", {146, 82});
    room.HangLamp(Sconce(), {102, 32});
    room.HangLamp(Sconce(), {190, 32});
    room.Put(Topped(Shelves(52, Teak, {Books, Books, Books}), 5, {Globe(), Seedling(), Trophy()}), {226, 94});
    room.Object("Rak buku", {226, 94});
    room.Hang(Clock(13, Teak), {226, 22});
    room.Hang(Notice({"TAMU WAJIB", "LAPOR"}, Paper, Red[1]), {288, 46});
    room.Hang(Landscape(), {288, 24});
    room.Put(Dispenser(), {268, 94});
    room.Put(Topped(Cupboard(28, 14, Pine), 7, {RiceCooker(), Condiments()}), {294, 94});
    room.Hang(Stairs(), {StairsX, 46});
    room.BackDoor(StairsX, "Kamar Dimas", "NAIK");
    room.Put(Topped(Shelves(46, Pine, {Footwear, Footwear}), 6, {Helmet(Sky), Helmet(Enamel)}), {128, 207});
    room.Lay(Sandals(Scarlet), {162, 196});
    room.Lay(Sandals(Sky), {222, 199});
    room.Put(LeafyPlant(Teal), {20, 206});
    room.Put(Topped(Cupboard(40, 14, Teak), 7, {Television(), Seedling()}), {62, 206});
    room.Put(Row({Broom(), Bucket(Green), Bin(Scarlet)}, 1), {356, 206});
    room.Put(Bicycle(Scarlet), {352, 164});
    room.Person("Discovery", {310, 188});
    // The door sits at 8 times TilesWide, here 24 * 8 = 192, so a change of width has to move it
    // as well.
    room.Exit(192, "Halaman kos", Doormat(Scarlet), "KELUAR");
    return room.Finish();
}

} // namespace Dovi::Art::City::Indoors
