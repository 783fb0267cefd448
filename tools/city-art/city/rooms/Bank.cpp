/*
 * Builds the bank's interior as a Place. Small helpers draw single pieces as canvases, and Bank()
 * sets them on a local Room: first the surfaces, then wall pieces, furniture, a person, a light
 * and the exit. The helpers share no state, so the Room is where the pieces meet, and Finish() has
 * to come last because it hands back the result.
 */
#include "city/rooms/Rooms.h"
#include "city/rooms/kit/Kit.h"

namespace Dovi::Art::City::Indoors {

namespace {

Canvas Vault() {
    Canvas door(46, 50);
    Bevel(door, door.Bounds(), Steel, 1);
    // Later discs cover earlier ones, so the order makes the rim. The second spans x 4 to 40 and
    // the third 5 to 40, which leaves Steel[3] as a thin crescent at the upper left.
    door.Ellipse({3, 5, 40, 40}, Iron[1]);
    door.Ellipse({4, 6, 37, 37}, Steel[3]);
    door.Ellipse({5, 7, 36, 36}, Steel[2]);
    door.Ring({9, 11, 28, 28}, Steel[1]);
    const Point hub{23, 25};
    // Lines run through the hub both ways, so four offsets give eight spokes: {10, 0} draws from x
    // 13 to x 33.
    for (Point spoke : {Point{10, 0}, Point{7, 7}, Point{0, 10}, Point{-7, 7}})
        door.Line(hub - spoke, hub + spoke, Gold[0]);
    door.Ring({16, 18, 15, 15}, Gold[1], 2);
    door.Ellipse({21, 23, 5, 5}, Gold[2]);
    for (int y : {13, 31})
        Bevel(door, {38, y, 7, 6}, Iron);
    return Inked(door);
}

Canvas Star() {
    return Thing(R"(
        ......z......
        .....zzy.....
        ..zzzzyyyyx..
        ..zyyyyyyyx..
        ..zyyGGGyyx..
        .zzyGGHGGyyx.
        zzyyGHIHGyyxx
        .zyyGGHGGyxx.
        ..yyyGGGyyx..
        ..yyyyyyyyx..
        ..xxxyyxxxx..
        .....yxx.....
        ......x......)");
}

Canvas TellerDesk() {
    const auto place = [](std::string_view number, bool staffed) {
        Canvas pane(38, 24);
        // The clerk is drawn before the glass and so lies behind it, while the monitor and the
        // number come after and stay in front.
        if (staffed)
            pane.Stand(Clerk(Head::Headscarf, Mint), {18, 25});
        Glaze(pane, pane.Bounds());
        pane.Frame(pane.Bounds(), Gold[1]);
        pane.Stand(Monitor(), {staffed ? 8 : 14, 28});
        pane.Stand(Notice({number}, Teal[0], Gold[2]), {31, 12});
        return pane;
    };
    return Topped(Counter(124, Plaster, Teal, "AMANAH - ADIL - BERKAH"), 7,
                  {place("1", true), place("2", false), place("3", true)});
}

Canvas QueueMachine() {
    Canvas body = Block(25, 3, 31, Steel, Teal);
    DrawTextCentered(body, {0, 6, 24, 5}, "ANTRE", White);
    body.Fill({4, 13, 16, 9}, Ink);
    DrawTextCentered(body, {4, 13, 16, 9}, "A12", Red[2]);
    body.Blit(Flat("######## .WWWWWm. .WPPPWm. .WWWWWm. .W.W.W.."), {8, 24});
    return Inked(body);
}

// A barrier of n spans has n + 1 posts. One span gives a width of 33 and posts at x 3 and 29; the
// next would be at 55, past the edge.
Canvas RopeBarrier(int spans) {
    constexpr int Span = 26;
    Canvas barrier(spans * Span + 7, 18);
    for (int x = 3; x < barrier.Width(); x += Span) {
        // A rope needs a further post to end on. It is drawn before its left post, and the next
        // pass stands the right post over its other end.
        if (x + Span < barrier.Width())
            barrier.Curve({x, 4}, {x + Span / 2, 13}, {x + Span, 4}, Red[1], 2);
        barrier.Stand(Thing(R"(
            .zy.
            .yx.
            .zx.
            .zx.
            .zx.
            .zx.
            .zx.
            .zx.
            .zx.
            .zx.
            .zx.
            .zx.
            .zx.
            .zx.
            zyxx)"),
                      {x, 18});
    }
    return barrier;
}

} // namespace

Place Bank() {
    Room room({.Area = "Bank Syariah", .File = "J4B_BankSyariah"},
              {.Wall = Limewash(Cream),
               .Dado = Panels(Teal, 22),
               .Floor = Chequers(Plaster, Ramp{Teal[1], Mint[0], Hex(0xbcc8b0), Mint[3]}, 26, 16),
               .Trim = Brass,
               .Polished = true});
    // The panel runs from x 70 to 202, the same values the pilasters use, so a change to one must
    // be made to the other.
    room.Cover({70, 9, 132, 47}, Batik(Ramp{Teal[0], Teal[0], Tone(Teal, 0.5f), Teal[1]}));
    room.Hang(Nameboard("BANK SYARIAH", Teal, Gold[2]), {136, 24});
    room.Hang(Star(), {136, 43});
    for (int x : {70, 202})
        room.Hang(Pilaster(70, Plaster), {x, 44});
    for (int x : {86, 186})
        room.HangLamp(Sconce(), {x, 40});
    room.Hang(Vault(), {34, 54});
    room.Hang(AirConditioner(), {34, 18});
    room.Hang(Poster("NISBAH",
                     Flat(R"(
        .........CB
        ......CB.CB
        ...yx.CB.CB
        yx.yx.CB.CB
        yx.yx.CB.CB
        OOOOOOOOOOO)")
                         .Scaled(2),
                     Green),
              {238, 34});
    room.Put(TellerDesk(), {136, 102});
    room.Put(Palm(Brass), {214, 96});
    room.Put(Topped(Table(30, 9, Teak), 9, {Papers(), Pencils()}), {246, 98});
    room.Lay(Rug(84, 34, Batik(Teal), Brass), {136, 136});
    room.Put(RopeBarrier(1), {76, 134});
    room.Put(RopeBarrier(1), {196, 134});
    room.Put(With(Sofa(3, Teal), {{NewspaperReader(Cream), {14, 28}}, {Folder(Brass), {46, 21}}}), {42, 176});
    room.Put(Topped(Form(40, Teak), 6, {Papers(), Flowers(Enamel)}), {42, 203});
    room.Put(QueueMachine(), {214, 204});
    room.Put(Row({Dispenser(), LeafyPlant(Brass)}, 1), {248, 206});
    room.Person("npc:satrio", {184, 180});
    room.Light({136, 124}, 70);
    room.Exit(136, "Pusat Kota", Doormat(Teal));
    return room.Finish();
}

} // namespace Dovi::Art::City::Indoors
