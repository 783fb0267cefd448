/*
 * Builds the economics classroom as a Place. Lesson and Archipelago draw the board and the map,
 * and StudentDesks fills the floor of the Room it is given with a grid of desks and chairs.
 * Classroom() hangs the wall pieces, places the teacher's furniture along the back, and adds a
 * person and the exit, which leads back to the lobby.
 */
#include "city/rooms/Rooms.h"
#include "city/rooms/kit/Kit.h"

namespace Dovi::Art::City::Indoors {

namespace {

Canvas Lesson() {
    Canvas board = WritingBoard(116, 46, Hex(0x2a4c40), Pine);
    DrawText(board, {7, 7}, "EKONOMI MIKRO", Gold[2]);
    board.HLine(7, 13, 50, Gold[2]);
    DrawText(board, {7, 18}, "QD = A - BP", Paper);
    DrawText(board, {7, 25}, "Y = C + S", Paper);
    DrawText(board, {7, 34}, "KUIS JUMAT!", Rose[2]);
    board.VLine(72, 7, 31, Paper);
    board.HLine(72, 37, 37, Paper);
    // The two curves cross near {90, 26}, and the ring marks that point. Its place is written in
    // by hand, so it has to be moved whenever a curve changes.
    board.Curve({76, 9}, {84, 27}, {105, 33}, Sky[3]);
    board.Curve({76, 33}, {96, 27}, {104, 9}, Rose[2]);
    board.Ring({87, 23, 6, 6}, Gold[2]);
    return board;
}

Canvas Archipelago() {
    return Framed(Flat(R"(
        LLLLLLLLLLLLLLLLLLLLLLLLLLLLLL
        LDCLLLLLLLDCLLLLLLLLLLLLLLLLLL
        LLDCLLLLLDDCLLDDCLLCLLLLLLLLLL
        LLLDCLLLDDDCLDLLLLLCLLDLLLLLLL
        LLLDDCLLDDDCLDDCLLLLLLDCDDDCLL
        LLLLDDCLLCCLLDLCLLCLCLLLDDDCLL
        LLLLLDCLLLLLLCLCLLLLLLLLLDDCLL
        LLLLLLLDDwCLLLLLLLLLLLLLLLDCLL
        LLLLLLLLLCCCLCLCCLCLLLLLLLLLLL
        LLLLLLLLLLLLLLLLLLLLLLLLLLLLLL)"),
                  Teak);
}

void StudentDesks(Room& room) {
    // One entry is one desk, in reading order, and an empty entry leaves the desk bare. The length
    // of this list sets how many desks there are.
    const std::vector<Canvas> left[] = {{OpenBook(Sky), Pencils()},
                                        {},
                                        {Papers()},
                                        {OpenBook(Scarlet), Calculator(), BookPile()},
                                        {},
                                        {Laptop()},
                                        {IcedTea(), Papers()},
                                        {Folder(Pink)}};
    // The gaps are 56, 92 and 56, so the wide one in the middle leaves an aisle around x 136, in
    // line with the door.
    constexpr int Columns[] = {34, 90, 182, 238};
    for (int i = 0; i < int(std::size(left)); ++i) {
        // Four desks fill a row, and rows are 50 apart: desk 5 stands at {90, 194}. A ninth entry
        // would start a third row at y 244.
        const Point foot{Columns[i % 4], 144 + i / 4 * 50};
        room.Put(Topped(Table(34, 10, Pine), 10, left[i]), foot);
        // The sideways shift runs through -1, 0 and 1, so the chairs do not line up exactly. For
        // desk 5 it is 1, which puts the chair at {91, 201}.
        room.Put(Chair(Sky, Facing::North), foot + Point{i % 3 - 1, 7});
    }
}

} // namespace

Place Classroom() {
    Room room({.Area = "Kelas Ekonomi", .File = "K1K_Kelas"},
              {.Wall = Limewash(Cream),
               .Dado = Boards(Teak),
               .Floor = Tiles(Ramp{Teal[1], Mint[0], Hex(0xb8c0a4), Mint[3]}),
               .Polished = true});
    room.Hang(Lesson(), {136, 44});
    room.HangLamp(TubeLight(), {136, 14});
    room.HangWindow([](Hour hour) { return Blinded(Window(48, 44, Enamel, hour), Mint, hour); }, {40, 38});
    room.Hang(Archipelago(), {224, 44});
    room.Hang(Clock(13, Iron), {212, 22});
    room.Hang(WallFan(), {246, 22});
    room.Put(Topped(Desk(48, Teak), 12, {Globe(), PaperStack(), Coffee()}), {64, 104});
    room.Put(Topped(Shelves(38, Teak, {Books}), 6, {Seedling(), BookPile()}), {242, 94});
    room.Put(Row({Broom(), Bin(Sky)}), {206, 92});
    room.Put(SnakePlant(Clay), {18, 96});
    StudentDesks(room);
    room.Lay(Flat("WW...... .WWWm... ..WmmWWm .lllkk.."), {126, 116});
    room.Person("npc:reza", {156, 136});
    room.Exit(136, "Lobi Kampus", Doormat(Sky));
    return room.Finish();
}

} // namespace Dovi::Art::City::Indoors
