/*
 * Builds one tutoring room and returns it as a finished Place. Small helpers compose single
 * pictures (a board of sums, a star chart, an abacus), and TutoringCenter sets them among stock
 * furniture at fixed pixel positions. StudyGroup works on the caller's Room directly, so both
 * tables get the same layout from one foot point. Finish is called last, once the fittings, lights
 * and exit are in.
 */
#include "city/rooms/Rooms.h"
#include "city/rooms/kit/Kit.h"

namespace Dovi::Art::City::Indoors {

namespace {

Canvas Sums() {
    Canvas board = WritingBoard(84, 42, White, Steel);
    DrawText(board, {7, 7}, "2X + 6 = 14", Sky[1]);
    DrawText(board, {7, 15}, "2X = 8", Sky[1]);
    DrawText(board, {7, 23}, "X = 4", Red[1]);
    board.HLine(6, 30, 22, Red[1]);
    board.Line({54, 31}, {76, 31}, Leaf[1]);
    board.Line({76, 31}, {76, 11}, Leaf[1]);
    board.Line({54, 31}, {76, 11}, Leaf[1]);
    // The triangle's right angle is at (76, 31). This square spans 72 to 76 across and 27 to 31
    // down, so two of its sides fall on the triangle's own.
    board.Frame({72, 27, 5, 5}, Leaf[1]);
    return board;
}

Canvas StarChart() {
    Canvas chart(25, 19);
    // The multiplication and modulo bind before the minus: row * 3 % 4 gives 0, 3, 2, 1, so the
    // rows hold 5, 2, 3 and 4 stars. A fifth star starts at x 20 and still fits the 25 pixel
    // width.
    for (int row = 0; row < 4; ++row)
        for (int star = 0; star < 5 - row * 3 % 4; ++star)
            chart.Blit(Flat(".y. yhy .y."), {star * 5, row * 5});
    return Poster("JUARA", chart, Sky);
}

Canvas Abacus() {
    return Thing(R"(
        ddddddddddc
        dwwQQQQwwwc
        d.........c
        dLLLQQQQLLc
        d.........c
        dyQQQQyyyyc
        ccccccccccb)");
}

void StudyGroup(Room& room, Point foot, const Ramp& paint, const std::vector<Canvas>& things) {
    room.Put(Chair(paint), foot + Point{0, -27});
    room.Put(Chair(Brass, Facing::East), foot + Point{-28, -6});
    room.Put(Chair(Green, Facing::West), foot + Point{28, -6});
    room.Put(Topped(RoundTable(42, Cream), 17, things), foot);
}

} // namespace

Place TutoringCenter() {
    Room room({.Area = "GG Learning Center", .File = "J2L_GGLearning"},
              {.Wall = Stripes(Cream), .Dado = Boards(Sky), .Floor = Planks(Pine), .Trim = Brass});
    room.Hang(Nameboard("GG LEARNING", Sky, Gold[2]), {136, 18});
    room.Hang(Sums(), {136, 49});
    room.HangWindow([](Hour hour) { return Curtained(Window(40, 40, Enamel, hour), Green, hour); }, {34, 38});
    room.Hang(StarChart(), {76, 38});
    room.Hang(Bunting(80), {224, 17});
    room.Put(Topped(Shelves(54, Roof, {Books, Books, Binders}), 5, {Trophy(), Globe(), Trophy()}), {236, 94});
    room.Hang(Clock(13, Scarlet), {194, 42});
    room.Put(Topped(Cupboard(48, 12, Sky), 7, {Abacus(), BookPile(), Seedling()}), {36, 94});
    room.Put(LeafyPlant(Brass), {194, 94});
    room.Lay(Rug(100, 52, Stripes(Mint), Teal), {64, 146});
    room.Lay(Rug(100, 52, Stripes(Powder), Sky), {208, 146});
    // The two groups stand at x 64 and 208, each 72 from the middle line at 136, and the rugs
    // above use the same x values. Move a group and its rug together.
    StudyGroup(room, {64, 162}, Scarlet, {OpenBook(Sky), Pencils(), Papers()});
    StudyGroup(room, {208, 162}, Sky, {Laptop(), Calculator(), BookPile()});
    room.Put(Row({Backpack(Scarlet), Backpack(Sky), Backpack(Pink)}, 1), {30, 205});
    room.Lay(Row({Sandals(Pink), Sandals(Sky)}, 2), {98, 200});
    room.Put(Topped(Form(44, Pine), 6, {PaperStack(), IcedTea(), Folder(Green)}), {236, 205});
    room.Put(With(Stool(Scarlet), {{SeatedAway(Head::Hair, Enamel), {6, 5}}}), {52, 176});
    room.Person("npc:vina", {150, 106});
    room.Light({136, 100}, 64);
    room.Exit(136, "Jalan Pasar", Doormat(Sky, "AYO!"));
    return room.Finish();
}

} // namespace Dovi::Art::City::Indoors
