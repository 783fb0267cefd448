/*
 * Builds the health centre's interior as a Place. Helpers draw the medical pieces, from the green
 * cross to the baby scale, and Clinic() arranges them with kit furniture. The right side holds the
 * treatment corner with two rows of seats before it, and the left side has the registration desk
 * and the mat for children. The pieces of a corner are placed by separate calls with fixed points,
 * so moving a corner means changing them together.
 */
#include "city/rooms/Rooms.h"
#include "city/rooms/kit/Kit.h"

namespace Dovi::Art::City::Indoors {

namespace {

Canvas GreenCross() {
    return Thing(R"(
        ....DDDC....
        ....DCCB....
        ....DCCB....
        DDDDDCCDDDDC
        DCCCCWWCCCCB
        DCCCCWWCCCCB
        CBBBBCCBBBBB
        ....DCCB....
        ....DCCB....
        ....CBBB....)");
}

Canvas EyeChart() {
    Canvas chart(17, 28, White);
    DrawTextCentered(chart, {0, 2, 17, 7}, "E", Ink, Font::Large);
    DrawTextCentered(chart, {0, 11, 17, 5}, "F P", Ink);
    Scribble(chart, {2, 19, 14, 7}, Stone[1], 3);
    return Inked(chart);
}

Canvas Couch() {
    Canvas couch = Table(54, 14, Steel);
    // The darker fill is 16 rows high and the lighter one over it 13, so three dark rows remain as
    // the side of the mattress. The sheet and the pillow go on top and must come after both.
    couch.RoundedFill({1, 1, 54, 16}, 2, Teal[1]);
    couch.RoundedFill({1, 1, 54, 13}, 2, Teal[2]);
    Bevel(couch, {6, 1, 24, 15}, Enamel);
    couch.Blit(Thing(R"(
        .WWWWm.
        WWmmmml
        WmmmmmQ
        WmmlmmQ
        WmmlmmQ
        WmmmmmQ
        WmmmmlQ
        .lllQQ.)"),
               {44, 2});
    return couch;
}

Canvas Screen() {
    // The colour is worked out pixel by pixel. Rows 0 and 1 are the rail, and below it x 21 to 69
    // stays clear, which leaves the curtain drawn aside to both ends.
    Canvas curtain = Swatch(84, 44, [](int x, int y) {
        constexpr float Folds[] = {2.6f, 2, 2, 1.4f, 0.8f, 1.4f};
        if (y < 2)
            return Steel[2 - y];
        // In rows 2 and 3 just one column in six is coloured, so the cloth seems to hang from
        // hooks. Folds repeats every six columns as well: x 7 gives 7 % 6 = 1 and a tone of 2 -
        // 0.6 = 1.4.
        return (x > 20 && x < 70) || (y < 4 && x % 6 != 1) ? Clear : Tone(Powder, Folds[x % 6] - 0.6f);
    });
    return Inked(curtain);
}

Canvas Drip() {
    return Thing(R"(
        QQQQQQ.
        .M..Q..
        WML.Q..
        WML.Q..
        MLL.Q..
        .L..Q..
        .m..Q..
        .m..Q..
        .m..P..
        ..m.P..
        ..m.P..
        ....P..
        ....P..
        ....P..
        ....P..
        ....P..
        ....P..
        ....P..
        ....P..
        ..PPPPP
        ..N...N)");
}

/// The village weighs its babies in a sling on a steelyard.
Canvas BabyScale() {
    return Thing(R"(
        .........dc.........
        ........d..c........
        .......d.Q..c.......
        ......d..Q...c......
        ..zyyyyyyyyyyyyyx...
        ..NN.d.....k..c.....
        ..NN.d....k.k.c.....
        ....d....k...k.c....
        ....d....t...s.c....
        ...d.....tt.ss..c...
        ...d.....tWtts..c...
        ..d......ttWss...c..
        ..d.......tss....c..
        .d................c.
        .d................c.
        d..................c)");
}

} // namespace

Place Clinic() {
    Room room(
        {.Area = "Puskesmas Cempaka", .File = "J3P_Puskesmas"},
        {.Wall = Limewash(Cream), .Dado = Tiles(Mint, 8, 6), .Floor = Tiles(Plaster), .Trim = Green, .Polished = true});
    // The mint tiles reach from x 178 to 266 and y 84 to 124. The foot points of the couch, the
    // drip and the stool lie within them, so the patch marks out the treatment corner.
    room.Cover({178, 84, 88, 40}, Tiles(Mint, 11, 8));
    room.Hang(Row({GreenCross(), Nameboard("PUSKESMAS", Green)}, 2), {104, 21});
    room.Put(Shelves(44, Enamel, {Medicines, Medicines, Binders}), {32, 92});
    room.Hang(Clock(13, Green), {32, 26});
    room.Hang(Poster("GIZI", RiceAndEgg(), Roof), {76, 46});
    room.Hang(Poster("ANTRE", Text("07", Red[1], Font::Large), Sky), {110, 46});
    room.Hang(EyeChart(), {148, 48});
    room.HangWindow([](Hour hour) { return Window(44, 38, Enamel, hour); }, {224, 38});
    // Hung after the window and close to the same point, so that the window shows through the
    // clear middle of the curtain.
    room.Hang(Screen(), {220, 40});
    room.Put(Couch(), {226, 104});
    room.Put(Drip(), {188, 98});
    room.Put(Dispenser(), {168, 94});
    room.Put(Topped(Cupboard(56, 13, Pine), 7, {PaperStack(), Folder(Green), Tissues(), Flowers(Brass)}), {94, 92});
    room.Put(Stool(Steel), {250, 118});

    room.Put(Topped(Counter(66, Enamel, Green, "PENDAFTARAN"), 9, {Monitor(), Folder(Pink), Folder(Brass), Seedling()}),
             {66, 140});
    room.Person("npc:ningsih", {114, 126});
    room.Light({110, 120}, 70);
    // Both rows use the same five seats at x 222, 40 apart. The bag, the sleeper and the papers
    // are placed by points on the seats and move with their row.
    room.Put(With(LinkedSeats(5, Teal), {{Backpack(Pink), {49, 13}}, {DozingWoman(Sky), {62, 21}}}), {222, 162});
    room.Put(With(LinkedSeats(5, Teal), {{Papers(), {21, 14}}}), {222, 202});
    room.Lay(Rug(56, 30, Gingham(Pink), Sky), {62, 180});
    room.Put(BabyScale(), {100, 206});
    // The three toy blocks share the mat's point and are laid after it, so they lie on its middle.
    // Give both the same new point when the mat moves.
    room.Lay(Row({Thing("wwv wmv vvu"), Thing("LLK LmK KKJ"), Thing("DDC DmC CCB")}, 1), {62, 180});
    room.Put(Palm(Enamel), {19, 206});
    room.Exit(136, "Jalan Kafe", Doormat(Green, "SEHAT"));
    return room.Finish();
}

} // namespace Dovi::Art::City::Indoors
