/*
 * Builds the station hall as a Place, the most layered of the rooms. The view of the platform is
 * one wide picture holding the town, the train and the platform floor, and each of three arches in
 * the wall shows its own slice of it. By night the view is darkened first and the train's windows
 * are lit afterwards. The remaining helpers either return a picture or, like LayFloor,
 * PlatformArches, WaitingPassengers and AdviceCorner, set a whole part of the hall on the Room
 * passed in. The constants for the wall and the arches are shared by these steps and must agree.
 */
#include "city/rooms/Rooms.h"
#include "city/rooms/kit/Kit.h"

namespace Dovi::Art::City::Indoors {

namespace {

constexpr Ramp Sandstone{Plaster[0], Hex(0xa89478), Hex(0xc8b48e), Cream[2]};
constexpr Ramp Slate{Teal[1], Hex(0x8c8c74), Hex(0xa4ac8e), Mint[2]};
// This goes to the Room as its wall foot and also places the arches and pilasters, so that they
// stay on the same wall when it changes.
constexpr int WallFoot = 96;
// The arches are centred on x 232, 308 and 384, which leaves 20 pixels of wall between openings.
// GateArch counts from 0, so the gate is in the last.
constexpr int ArchWidth = 56, ArchHeight = 62, ArchPitch = 76, FirstArch = 232, GateArch = 2;

/// The colour the platform takes at night, under its few lamps.
constexpr Pixel PlatformNight = Hex(0x565a86);

void PaintCarriage(Canvas& view, Box body) {
    view.RoundedFill({body.X, body.Y - 5, body.W, 12}, 4, Steel[1]);
    view.HLine(body.X + 3, body.Y - 5, body.W - 6, Steel[3]);
    view.Fill({body.X + 4, body.Bottom(), body.W - 8, 4}, Ink);
    // The body covers the lower part of the roof's rounded box, so only the five rows above body.Y
    // still show.
    view.Gradient(body, Enamel, 2.6f, 1.2f);
    view.Fill({body.X, body.Y + 16, body.W, 3}, Roof[2]);
    view.Fill({body.X, body.Y + 20, body.W, 2}, Sky[1]);
    // The windows start at 22 to clear the door, which ends at 17. The upper bound leaves room for
    // a whole 14-pixel frame: a body from -6 to 162 gets eight, at 16, 33 and on to 135.
    for (int x = body.X + 22; x < body.Right() - 14; x += 17) {
        view.RoundedFill({x, body.Y + 3, 14, 11}, 1, Sky[0]);
        view.Fill({x + 1, body.Y + 4, 12, 9}, Sky[1]);
        view.Fill({x + 1, body.Y + 4, 2, 9}, Teal[2]);
        // Hash depends on x alone, so the same windows have passengers on every call. The step of
        // 17 is odd, so x % 2 switches between the two figures from one window to the next.
        if (Hash(x, 0) % 3)
            view.Blit(x % 2 ? Flat(".###. ##### #qqp# .qpp. 33322", Scarlet)
                            : Flat(".333. 3qqp2 3qpp2 33322 33222", Pink),
                      {x + 5, body.Y + 8});
        Glaze(view, {x + 1, body.Y + 4, 12, 9});
    }
    Bevel(view, {body.X + 5, body.Y + 2, 12, body.H - 2}, Roof);
    view.Fill({body.X + 8, body.Y + 5, 6, 8}, Sky[0]);
}

/// At night the carriage stands dark but for its lit windows.
void LightCarriage(Canvas& view, Box body) {
    // This loop must keep the start, end, step and Hash test of PaintCarriage, or the lit panes
    // and passengers would miss their windows.
    for (int x = body.X + 22; x < body.Right() - 14; x += 17) {
        const Box pane{x + 1, body.Y + 4, 12, 9};
        view.Gradient(pane, Gold, 2.4f, 1.2f);
        if (Hash(x, 0) % 3) {
            Canvas passenger =
                x % 2 ? Flat(".###. ##### #qqp# .qpp. 33322", Scarlet) : Flat(".333. 3qqp2 3qpp2 33322 33222", Pink);
            // The lit pane has just painted over the passenger, who is drawn again here and
            // darkened to stand out against the light.
            passenger.Tint(Ebony[0], 0.55f);
            view.Blit(passenger, {x + 5, body.Y + 8});
        }
    }
}

/// The train Dovi came on, still standing at the platform behind all three arches.
Canvas Platform(Hour hour) {
    // The train runs past both edges of the 208-pixel view. The carriages leave a gap from x 162
    // to 169, where the iron block painted before them shows as the coupling.
    constexpr Box Carriages[] = {{-6, 24, 168, 25}, {169, 24, 130, 25}};
    // The width reaches from the left edge of the first arch to the right edge of the last: 2 * 76
    // + 56 = 208.
    Canvas view(2 * ArchPitch + ArchWidth, ArchHeight);
    view.Fill(view.Bounds(), Ink);
    const Canvas town = TownView(view.Width(), 30, hour);
    view.Blit(town, {});
    view.Fill({158, 26, 14, 26}, Iron[1]);
    for (Box carriage : Carriages)
        PaintCarriage(view, carriage);
    view.Blit(Swatch(view.Width(), 11, Tiles(Plaster, 14, 6)), {0, 51});
    view.Fill({0, 52, view.Width(), 2}, Gold[1]);
    // The sign stands at 208 - 28 = 180 and the clock at 28, the middles of the last and first
    // arches; elsewhere the wall could hide them.
    view.Stand(Notice({"JALUR 1"}, Sky[0], White), {view.Width() - ArchWidth / 2, 17});
    view.Stand(Clock(19, Brass), {ArchWidth / 2, 22});
    for (int x : {-10, 10})
        view.VLine(view.Width() - ArchWidth / 2 + x, 0, 6, Ink);
    if (hour == Hour::Night) {
        // The town beyond was drawn for the night already; only the platform and what stands on it darkens.
        view.Filter(view.Bounds(), [&](int x, int y, Pixel pixel) {
            // The height test comes first, so the town is only read within its 30 rows. A pixel
            // still equal to the town's is left alone, and everything else is multiplied by the
            // night colour.
            return y < town.Height() && pixel == town.At(x, y) ? pixel
                                                               : (Color(pixel) * Color(PlatformNight)).ToBytes();
        });
        // The windows are lit after the darkening, which would otherwise dim them too.
        for (Box carriage : Carriages)
            LightCarriage(view, carriage);
    }
    return view;
}

Canvas Railing() {
    Canvas railing(ArchWidth, 15);
    // The pattern is 4 pixels wide and fits the 56-pixel opening 14 times, so it ends on a whole
    // post.
    railing.Tile(Flat(R"(
        .y..
        .F..
        GGGG
        FFFF
        .F..
        GFF.
        .F..
        .F..
        .F..
        .F..
        .F..
        .F..
        GGGG
        FFFF
        .F..)"),
                 railing.Bounds());
    return railing;
}

Canvas Gate() {
    Canvas gate = Railing();
    // The opening runs from x 12 to 44. The posts, at 10 to 16 and 40 to 46, then cover both cut
    // ends of the railing, and the rope sags between them.
    gate.Erase({12, 0, ArchWidth - 24, gate.Height()});
    for (int x : {10, ArchWidth - 16})
        gate.Blit(Block(6, 4, 11, Steel, Teal), {x, 0});
    gate.Curve({16, 4}, {ArchWidth / 2, 14}, {ArchWidth - 17, 4}, Red[1], 2);
    return gate;
}

void PlatformArches(Room& room) {
    for (int arch = 0; arch < 3; ++arch) {
        const int x = FirstArch + arch * ArchPitch;
        room.HangByHour(
            [arch](Hour hour) {
                // Each arch paints the whole platform and cuts out its own part, at 0, 76 or 152.
                // The slices lie as far apart as the arches do, so the train lines up across all
                // three.
                Canvas view = Platform(hour).Cropped({arch * ArchPitch, 0, ArchWidth, ArchHeight});
                Canvas railing = arch == GateArch ? Gate() : Railing();
                // Platform has darkened its own picture already, so the railing, added on top,
                // needs the same tint separately.
                if (hour == Hour::Night)
                    railing.Multiply(PlatformNight);
                view.Stand(railing, {ArchWidth / 2, ArchHeight});
                return Arched(view, Arch::Round, Plaster, 5);
            },
            {x, WallFoot - 34});
        room.Hang(Thing("WWWmmml .mmmml. .mmmll. ..mll.."), {x, 29});
        room.Sunlight(x - ArchWidth / 2, ArchWidth - 4);
    }
    // Four pilasters, at 194, 270, 346 and 422: one on either side of the row of arches and one
    // midway between each pair.
    for (int x = FirstArch - ArchPitch / 2; x < FirstArch + 3 * ArchPitch; x += ArchPitch) {
        // The shaft is 88 pixels high and hung by its middle at y 52, so it reaches from 8 down to
        // the wall's foot at 96.
        room.Hang(Pilaster(WallFoot - 8, Plaster), {x, WallFoot / 2 + 4});
        room.HangLamp(Sconce(), {x, 44});
    }
    room.Hang(Nameboard("STASIUN CEMPAKA", Teal, Gold[2]), {FirstArch + ArchPitch, 17});
}

Canvas TicketWindow(bool open) {
    Canvas booth(30, 30);
    booth.Gradient(booth.Bounds(), open ? Brass : Ebony, open ? 0.f : 0.6f, open ? 2.2f : 0.f);
    // The clerk is drawn before the bars and so stands behind them, while the closed sign further
    // down is drawn after them and hangs in front.
    if (open)
        booth.Stand(Clerk(Head::Cap, Sky), {15, 31});
    for (int x = 2; x < 30; x += 5)
        booth.VLine(x, 0, 9, Gold[1]);
    booth.HLine(0, 9, 30, Gold[2]);
    if (!open)
        booth.Stand(Notice({"TUTUP"}, Paper, Red[1]), {15, 29});
    return Arched(booth, Arch::Round, Pine, 2);
}

Canvas TicketOffice() {
    Canvas office = Swatch(100, 70, Boards(Teak));
    Bevel(office, {0, 0, 100, 5}, Teak);
    office.Stand(TicketWindow(false), {27, 50});
    office.Stand(TicketWindow(true), {73, 50});
    // The counter is 5 + 17 = 22 pixels high and starts at y 48, so it has to follow the windows,
    // whose openings end at 50, to cover their lower edge.
    office.Stand(Block(100, 5, 17, Plaster, Teak), {50, 70});
    office.Blit(Swatch(88, 14, Panels(Teak, 17)), {6, 55});
    office.Blit(Flat("..z.. .zyx. zyyxx aaaaa"), {52, 47});
    return With(Inked(office), {{Nameboard("LOKET", Teal, Gold[2]), {51, 14}}});
}

Canvas Timetable() {
    Canvas board(62, 32, Ink);
    DrawTextCentered(board, {0, 2, 62, 5}, "BERANGKAT", Paper);
    board.HLine(2, 8, 58, Stone[1]);
    WritePrices(board, {3, 11, 56, 0}, {{"YOGYA", "13:20"}, {"SOLO", "14:05"}, {"MALANG", "16:40"}}, Gold[1], Leaf[3]);
    return Framed(board, Teak);
}

Canvas Pointer(std::string_view words, const Ramp& paint) {
    // Three pixels of margin on each side of the words, with 5 more for the tip: words 20 pixels
    // wide give a 26-pixel board on a 31-pixel canvas.
    const int width = TextWidth(words) + 6;
    Canvas arm(width + 5, 10);
    arm.Polygon({{0, 0}, {width, 0}, {width + 5, 5}, {width, 10}, {0, 10}}, paint[1]);
    arm.HLine(0, 0, width, paint[2]);
    arm.HLine(0, 9, width, paint[0]);
    DrawText(arm, {3, 2}, words, White);
    return Inked(arm);
}

Canvas Signpost() {
    Canvas post(11, 42);
    post.Tile(Flat("dcb"), {4, 3, 3, 36});
    post.Blit(Flat(".z. zyx .x."), {4, 0});
    post.Stand(Flat("..QQQQQPP.. .QQPPPPPOO. QQQQQQQQPPO PPPPPPPPOON"), {5, 42});
    // Cropping takes the edge off the notice and leaves 9 rows, as many as the arrow has, so that
    // the two join and are inked as one sign. The 27 is fitted to this word and must change with
    // it.
    const Canvas down = Inked(Row({Notice({"KELUAR"}, Leaf[1], White).Cropped({1, 1, 27, 9}), Flat(R"(
        BBBBBBBB
        BBzzzBBB
        BBzzzBBB
        BBzzzBBB
        zzzzzzzB
        BzzzzzBB
        BBzzzBBB
        BBBzBBBB
        BBBBBBBB)")}));
    return With(Inked(post), {{Pointer("WARUNG", Roof), {9, 17}}, {down, {5, 29}}});
}

Canvas BrochureStand() {
    Canvas stand = Block(21, 2, 26, Pine, Pine);
    for (int i = 0; i < 6; ++i) {
        // Two rows of three: i = 4 lands at x 1 + 1 * 6 = 7 and y 5 + 11 = 16.
        stand.Blit(Flat("44443 3mmm2 33332 3zzy2 3zyx2 33332 mmmml mPPml", Assorted[i]),
                   {1 + i % 3 * 6, 5 + i / 3 * 11});
        // The ledge falls on the last row of the brochures and is drawn after them, so they seem
        // to stand behind it.
        stand.HLine(0, 12 + i / 3 * 11, 21, Pine[3]);
    }
    return Inked(stand);
}

Canvas CashFlowBoard() {
    Canvas board = WritingBoard(46, 32, Paper, Steel);
    DrawTextCentered(board, {0, 5, 46, 5}, "ARUS DANA", Sky[0]);
    board.Blit(Flat(R"(
        ...........wwwww...........
        .......OOOOwwwwwOOOO.......
        .......O...wwwww...O.......
        ......OOO.........OOO......
        .....yyyyy.......yyyyy.....
        ..OOOyyyyyOO...OOyyyyyOOO..
        ..O..yyyyy.O...O.yyyyy..O..
        .OOO......OOO.OOO......OOO.
        LLLLL....LLLL.LLLL....LLLLL
        LLLLL....LLLL.LLLL....LLLLL
        LLLLL....LLLL.LLLL....LLLLL)"),
               {9, 13});
    return OnLegs(board, 9, Steel);
}

Canvas Kiosk() {
    Canvas awning = Swatch(46, 11, [](int x, int y) {
        // In the bottom row x % 6 % 5 is 0 for the first and last column of each six-pixel stripe.
        // Clearing those two corners scallops the awning's edge.
        if (y == 10 && x % 6 % 5 == 0)
            return Clear;
        return (x / 6 % 2 ? Enamel : Scarlet)[y < 7 ? 2 : 1];
    });
    return Pile({Notice({"OLEH-OLEH"}, Gold[1], WarmInk), Inked(awning), Shelves(42, Teak, {Snacks, Jars, Drinks})},
                -3);
}

void LayFloor(Room& room) {
    const Box carpet{132, 122, 288, 84};
    room.Ground().Fill(carpet.Inset(-4), Teal[1]);
    room.Ground().Frame(carpet.Inset(-2), Cream[2]);
    room.Cover(carpet, Tegel(Hex(0xe2cea4), Hex(0xd8b488), Hex(0xb4bc9c)));
}

Canvas Trolley() {
    Canvas cart(44, 30);
    cart.Blit(Block(42, 5, 3, Pine, Teal), {0, 18});
    cart.Fill({40, 0, 2, 24}, Teal[1]);
    cart.Fill({39, 0, 5, 2}, Teal[2]);
    for (int x : {4, 31})
        cart.Blit(Flat(".NNNN. NOQPON NOPPON .NNNN."), {x, 26});
    // The load's positions are counted within the cart's picture. The long carton comes first, and
    // the small one and the sack are set 12 pixels higher, on top of it.
    return With(Inked(cart), {{Carton(30, 10, "MANGGA"), {20, 24}}, {Carton(14, 7), {13, 12}}, {RiceSack(), {28, 12}}});
}

void WaitingPassengers(Room& room) {
    // The passengers are painted into the benches' pictures and are not registered as Person, so
    // they move with the bench and have no name.
    room.Put(With(Bench(58, Teak), {{NewspaperReader(Sky), {17, 27}}, {Backpack(Roof), {38, 19}}}), {316, 200});
    room.Put(Suitcase(Teal), {355, 201});
    room.Put(With(Bench(58, Teak), {{Thermos(), {20, 19}}, {DozingWoman(Pink), {40, 27}}}), {404, 200});
    room.Put(Suitcase(Brass), {443, 201});
    room.Put(Trolley(), {450, 166});
    room.Put(LeafyPlant(Teal), {462, 223});
    // The station cat has its eye on these two.
    room.Lay(Row({Sparrow().FlippedX(), Flat("z.... ...z. .z..."), Sparrow()}, 1), {236, 108});
}

void AdviceCorner(Room& room) {
    room.Put(CashFlowBoard(), {34, 196});
    // Here each picture has a named object near it, placed by a call of its own, so the two must
    // be moved together.
    room.Object("Papan arus dana", {34, 196});
    room.Put(Topped(Counter(56, Pine, Teal, "VERIFIKASI"), 9, {PaperStack(), Stamp(), Laptop()}), {96, 200});
    room.Object("Meja verifikasi", {96, 200});
    room.Put(BrochureStand(), {176, 223});
    room.Object("Brosur penawaran", {176, 212});
    room.Person("Dimas", {204, 182});
}

} // namespace

Place StationHall() {
    Room room(
        {.Area = "Dalam stasiun", .File = "DalamStasiun", .TilesWide = 30, .TilesHigh = 15, .WorldCenter = Point{0, 0}},
        {.Wall = Limewash(Cream),
         .Dado = Tiles(Teal, 8, 6),
         .Floor = Chequers(Sandstone, Slate),
         .WallFoot = WallFoot,
         .DadoHeight = 27,
         .Polished = true});
    // The carpet belongs to the ground, and the later calls set the furniture and passengers over
    // it.
    LayFloor(room);
    PlatformArches(room);
    room.Put(TicketOffice(), {62, 108});
    // This lights the open ticket window: the office is 100 wide and centred on 62, so the window
    // at 73 in its picture falls at 62 - 50 + 73 = 85.
    room.Light({85, 76}, 36);
    room.Hang(Timetable(), {150, 40});
    room.Put(Kiosk(), {452, 110});
    room.Hang(Bunting(108), {62, 17});
    // The palms share their x with the two inner pilasters, so they leave the arches free.
    for (int x : {270, 346})
        room.Put(Palm(Teal), {x, 108});
    room.Put(Bicycle(Teal), {32, 140});
    room.Put(SnakePlant(Clay), {272, 223});
    room.Put(SnakePlant(Clay), {208, 223});
    WaitingPassengers(room);
    AdviceCorner(room);

    room.Put(Signpost(), {166, 170});
    room.Object("Papan arah", {164, 170});
    // This object, like the cat, the coin and the voucher below, gets only a name and a place; no
    // picture is put in the room for it here.
    room.Object("Atm", {168, 108});
    room.Put(Row({Bin(Green), Bin(Brass)}), {132, 104});
    room.Object("Cat", {304, 114});
    room.Object("Coin", {360, 180});
    room.Object("Voucher", {92, 128});
    room.Person("Discovery", {410, 118});
    room.Exit(240, "Depan stasiun", Doormat(Scarlet), "KELUAR");
    // The opening walk comes along this row from the platform gate.
    room.Spawn({226, 148});
    return room.Finish();
}

} // namespace Dovi::Art::City::Indoors
