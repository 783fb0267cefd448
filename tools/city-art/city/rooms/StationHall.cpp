#include "city/rooms/Rooms.h"
#include "city/rooms/kit/Kit.h"

namespace Dovi::Art::City::Indoors {

namespace {

constexpr int WallFoot = 96;
constexpr int ArchWidth = 56, ArchHeight = 62, ArchPitch = 76, FirstArch = 232;

void PaintCarriage(Canvas& view, Box body) {
    view.RoundedFill({body.X, body.Y - 5, body.W, 12}, 4, Steel[1]);
    view.HLine(body.X + 3, body.Y - 5, body.W - 6, Steel[3]);
    view.Fill({body.X + 4, body.Bottom(), body.W - 8, 4}, Ink);
    view.Gradient(body, Enamel, 2.6f, 1.2f);
    view.Fill({body.X, body.Y + 16, body.W, 3}, Roof[2]);
    view.Fill({body.X, body.Y + 20, body.W, 2}, Sky[1]);
    for (int x = body.X + 22; x < body.Right() - 14; x += 17) {
        view.RoundedFill({x, body.Y + 3, 14, 11}, 1, Sky[0]);
        view.Fill({x + 1, body.Y + 4, 12, 9}, Sky[1]);
        view.Fill({x + 1, body.Y + 4, 2, 9}, Teal[2]);
        if (Hash(x, 0) % 3)
            view.Blit(x % 2 ? Flat(".###. ##### #qqp# .qpp. 33322", Scarlet)
                            : Flat(".333. 3qqp2 3qpp2 33322 33222", Pink),
                      {x + 5, body.Y + 8});
        Glaze(view, {x + 1, body.Y + 4, 12, 9});
    }
    Bevel(view, {body.X + 5, body.Y + 2, 12, body.H - 2}, Roof);
    view.Fill({body.X + 8, body.Y + 5, 6, 8}, Sky[0]);
}

/// The train Dovi came on, still standing at the platform behind all three arches.
Canvas Platform() {
    Canvas view(2 * ArchPitch + ArchWidth, ArchHeight);
    view.Fill(view.Bounds(), Ink);
    view.Blit(TownView(view.Width(), 30), {});
    PaintCarriage(view, {-30, 24, 124, 25});
    PaintCarriage(view, {97, 24, 130, 25});
    view.Blit(Swatch(view.Width(), 11, Tiles(Plaster, 14, 6)), {0, 51});
    view.Fill({0, 52, view.Width(), 2}, Gold[1]);
    view.Stand(Notice({"JALUR 1"}, Sky[0], White), {view.Width() / 2, 17});
    for (int x : {view.Width() / 2 - 10, view.Width() / 2 + 10})
        view.VLine(x, 0, 6, Ink);
    return view;
}

Canvas Railing() {
    Canvas railing(ArchWidth, 15);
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

void PlatformArches(Room& room) {
    const Canvas platform = Platform();
    for (int arch = 0; arch < 3; ++arch) {
        const int x = FirstArch + arch * ArchPitch;
        Canvas view = platform.Cropped({arch * ArchPitch, 0, ArchWidth, ArchHeight});
        view.Stand(Railing(), {ArchWidth / 2, ArchHeight});
        room.Hang(Arched(view, Arch::Round, Plaster, 5), {x, WallFoot - 34});
        room.Hang(Thing("WWWmmml .mmmml. .mmmll. ..mll.."), {x, 29});
        room.Sunlight(x - ArchWidth / 2, ArchWidth - 4);
    }
    for (int x = FirstArch - ArchPitch / 2; x < FirstArch + 3 * ArchPitch; x += ArchPitch) {
        room.Hang(Pilaster(WallFoot - 8, Plaster), {x, WallFoot / 2 + 4});
        room.HangLamp(Sconce(), {x, 44});
    }
    room.Hang(Nameboard("STASIUN CEMPAKA", Teal, Gold[2]), {FirstArch + ArchPitch, 17});
}

Canvas TicketWindow(bool open) {
    Canvas booth(30, 30);
    booth.Gradient(booth.Bounds(), open ? Brass : Ebony, open ? 0.f : 0.6f, open ? 2.2f : 0.f);
    if (open)
        booth.Stand(Thing(R"(
            ...KKKKKK...
            ..KKKyyKKJ..
            ..JJJJJJJJ..
            ..#qqqqqp#..
            ..pq#qq#po..
            ...qqqqqp...
            ...qq%%pp...
            ....pppo....
            .mmmmKKmmll.
            mmmmmKKmymll
            mmmmmKKmmlll)"),
                    {15, 30});
    for (int x = 2; x < 30; x += 5)
        booth.VLine(x, 0, 15, Gold[1]);
    booth.HLine(0, 15, 30, Gold[2]);
    if (!open)
        booth.Stand(Notice({"TUTUP"}, Paper, Red[1]), {15, 29});
    return Arched(booth, Arch::Round, Pine, 2);
}

Canvas TicketOffice() {
    Canvas office = Swatch(100, 70, Boards(Teak));
    Bevel(office, {0, 0, 100, 5}, Teak);
    office.Stand(TicketWindow(false), {27, 50});
    office.Stand(TicketWindow(true), {73, 50});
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
    const Canvas down = Inked(Row({Notice({"KELUAR"}, Leaf[1], White).Cropped({1, 1, 27, 9}), Flat(R"(
                                       BBBBBB
                                       BBBBBB
                                       BBWBBB
                                       BBWBBB
                                       WWWWWB
                                       BWWWBB
                                       BBWBBB
                                       BBBBBB
                                       BBBBBB)")}));
    return With(Inked(post), {{Pointer("WARUNG", Roof), {9, 17}}, {down, {5, 29}}});
}

Canvas BrochureStand() {
    Canvas stand = Block(21, 2, 26, Pine, Pine);
    for (int i = 0; i < 6; ++i) {
        stand.Blit(Flat("44443 3mmm2 33332 3zzy2 3zyx2 33332 mmmml mPPml", Assorted[i]),
                   {1 + i % 3 * 6, 5 + i / 3 * 11});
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
        if (y == 10 && x % 6 % 5 == 0)
            return Clear;
        return (x / 6 % 2 ? Enamel : Scarlet)[y < 7 ? 2 : 1];
    });
    return Pile({Notice({"OLEH-OLEH"}, Gold[1], WarmInk), Inked(awning), Shelves(42, Teak, {Snacks, Jars, Drinks})},
                -3);
}

void LayFloor(Room& room) {
    const Box carpet{146, 118, 268, 90};
    room.Ground().Fill(carpet.Inset(-4), Teal[1]);
    room.Ground().Frame(carpet.Inset(-2), Cream[2]);
    room.Cover(carpet, Tegel(Hex(0xe6d2a8), Hex(0xd8a97c), Hex(0x9fb49a)));
}

void WaitingPassengers(Room& room) {
    room.Put(With(Bench(58, Teak), {{Backpack(Roof), {15, 18}}, {Papers(), {42, 19}}}), {330, 196});
    room.Put(Suitcase(Teal), {370, 197});
    room.Put(With(Bench(58, Teak), {{Thermos(), {48, 18}}}), {428, 196});
    room.Put(Pile({Carton(14, 7), Carton(25, 10, "MANGGA")}, -6), {456, 146});
    room.Put(Suitcase(Pink), {434, 148});
    room.Put(Row({Bin(Green), Bin(Brass)}), {456, 222});
}

void AdviceCorner(Room& room) {
    room.Put(CashFlowBoard(), {38, 188});
    room.Object("Papan arus dana", {38, 188});
    room.Put(Topped(Counter(56, Pine, Teal, "VERIFIKASI"), 9, {PaperStack(), Stamp(), Laptop()}), {98, 206});
    room.Object("Meja verifikasi", {98, 206});
    room.Put(BrochureStand(), {166, 210});
    room.Object("Brosur penawaran", {166, 210});
    room.Person("Dimas", {200, 186});
}

} // namespace

Place StationHall() {
    Room room(
        {.Area = "Dalam stasiun", .File = "DalamStasiun", .TilesWide = 30, .TilesHigh = 15, .WorldCenter = Point{0, 0}},
        {.Wall = Limewash(Cream),
         .Dado = Tiles(Teal, 8, 6),
         .Floor = Chequers(Plaster, Ramp{Cream[0], Plaster[1], Hex(0xd2c2a2), Plaster[2]}),
         .WallFoot = WallFoot,
         .DadoHeight = 27});
    LayFloor(room);
    PlatformArches(room);
    room.Put(TicketOffice(), {62, 108});
    room.Light({85, 76}, 36);
    room.Hang(Clock(23, Brass), {151, 24});
    room.Hang(Timetable(), {151, 58});
    room.Put(Kiosk(), {452, 110});
    room.Hang(Bunting(108), {62, 17});
    for (int x : {270, 346})
        room.Put(Palm(Teal), {x, 108});
    room.Put(LeafyPlant(), {19, 222});
    room.Put(SnakePlant(Clay), {272, 223});
    room.Put(SnakePlant(Clay), {208, 223});
    WaitingPassengers(room);
    AdviceCorner(room);

    room.Put(Signpost(), {160, 166});
    room.Object("Papan arah", {160, 166});
    room.Object("Atm", {128, 128});
    room.Object("Cat", {298, 122});
    room.Object("Coin", {404, 212});
    room.Object("Voucher", {72, 130});
    room.Person("Discovery", {394, 120});
    room.Exit(240, "Depan stasiun", Doormat(Scarlet), "KELUAR");
    // The opening walk comes along this row from the platform gate.
    room.Spawn({226, 148});
    return room.Finish();
}

} // namespace Dovi::Art::City::Indoors
