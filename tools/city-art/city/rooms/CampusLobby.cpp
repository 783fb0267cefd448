/*
 * Builds the lobby of the campus as a Place and links it to three rooms behind it. Seal draws the
 * floor inlay, Doors adds the back doors with their signs to the Room it is given, and
 * CampusLobby() dresses the rest. The crest wall is arranged around x 165, while the seal and the
 * exit share x 160, the middle of a Room 20 tiles wide.
 */
#include "city/rooms/Rooms.h"
#include "city/rooms/kit/Kit.h"

namespace Dovi::Art::City::Indoors {

namespace {

/// The university's cempaka flower, inlaid in the floor.
Canvas Seal() {
    // One box sets the size of the canvas and, through insets, of the rings within it, so the
    // border stays even when the size changes. The petals and the heart have fixed sizes and do
    // not follow.
    constexpr Box Disc{0, 0, 84, 52};
    Canvas seal(Disc.W, Disc.H);
    seal.Ellipse(Disc, Sky[1]);
    seal.Ring(Disc.Inset(3), Gold[1]);
    seal.Ellipse(Disc.Inset(7), Powder[2]);
    // A petal is two triangles that share the line from the middle to the tip. For the tip {26,
    // -5} the waist lies at {15, -3} from the middle, and side is {2, 5}: the tip turned a quarter
    // and scaled down. Integer division drops the fraction towards zero, so left and right petals
    // mirror each other in outline.
    for (Point tip : {Point{0, -16}, Point{26, -5}, Point{17, 13}, Point{-17, 13}, Point{-26, -5}}) {
        const Point middle = Disc.Center(), waist = middle + Point{tip.X * 3 / 5, tip.Y * 3 / 5},
                    side{-tip.Y / 2, tip.X / 5};
        seal.Polygon({middle, waist + side, middle + tip}, Gold[2]);
        seal.Polygon({middle, waist - side, middle + tip}, Gold[1]);
    }
    seal.Ellipse({38, 23, 8, 6}, Roof[2]);
    return seal;
}

void Doors(Room& room) {
    struct Way {
        int X;
        const char *Area, *Label;
    };
    // One row feeds the door, its sign and the back door, so picture, label and target area can't
    // drift apart. A new room needs just one more row, with an x that is still free on the wall.
    for (const Way& way :
         {Way{38, "Kelas Ekonomi", "KELAS"}, Way{232, "Ruang Dosen", "DOSEN"}, Way{288, "Toilet Kampus", "TOILET"}}) {
        room.Hang(PanelDoor(Teak, Enamel), {way.X, 56});
        room.Hang(Notice({way.Label}, Sky[0], White), {way.X, 25});
        room.BackDoor(way.X, way.Area, way.Label);
    }
}

} // namespace

Place CampusLobby() {
    Room room({.Area = "Lobi Kampus", .File = "K1L_Lobi", .TilesWide = 20}, {.Wall = Limewash(Cream),
                                                                             .Dado = Panels(Sky, 22),
                                                                             .Floor = Tiles(Plaster, 22, 16),
                                                                             .Trim = Enamel,
                                                                             .Polished = true});
    Doors(room);
    // The boards run from x 122 to 208, so their middle is 165. The nameboard and the crest hang
    // there, and the lamps sit 31 to either side.
    room.Cover({122, 9, 86, 67}, Boards(Teak));
    room.Hang(Nameboard("FAK. EKONOMI", Sky, Gold[2]), {165, 22});
    room.Hang(Thing(R"(
        .......z.......
        ......zzy......
        ..zz..zzy..zy..
        .zzzzyzzyzzyyx.
        ..zzyyyhyyyxx..
        .....zyyyx.....
        ....zzy.yyx....
        ...zzy...yxx...
        WWWm.......mWWl
        WmmmWWm.mWWmmml
        .llmmmmkmmmmll.
        ....lllklll....)"),
              {165, 42});
    for (int x : {134, 196})
        room.HangLamp(Sconce(), {x, 42});
    room.Hang(Pinboard(56, 38, "BEASISWA"), {88, 40});
    room.Put(With(LinkedSeats(4, Sky), {{Backpack(Scarlet), {21, 13}}, {NewspaperReader(Green), {35, 21}}}), {88, 98});
    room.Put(Topped(Counter(70, Plaster, Sky, "TATA USAHA"), 9, {Monitor(), PaperStack(), Stamp(), Flowers(Pink)}),
             {158, 124});
    room.Person("npc:wulan", {206, 114});
    room.Put(Palm(Enamel), {260, 94});
    room.Lay(Seal(), {160, 156});
    room.Put(Pile({GlassCase(44, Teak, {{Trophy(), Certificate(), Trophy()}, {Globe(), Trophy(), BookPile()}}),
                   Cupboard(44, 12, Teak)},
                  -8),
             {32, 186});
    room.Put(OnLegs(Poster("CICIL UKT", Calendar(), Green), 7, Steel), {288, 170});
    room.Put(With(Sofa(2, Teal), {{Laptop(), {15, 21}}}), {244, 206});
    room.Put(Row({Bin(Green), Bin(Brass), Bin(Scarlet)}), {292, 206});
    for (int x : {126, 194})
        room.Put(SnakePlant(Sky), {x, 207});
    room.Exit(160, "Kampus Cempaka", Doormat(Sky));
    return room.Finish();
}

} // namespace Dovi::Art::City::Indoors
