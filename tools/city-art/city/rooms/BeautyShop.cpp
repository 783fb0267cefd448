/*
 * Builds the skincare shop's interior as a Place. The helpers draw the mirror, the cardboard star,
 * the pyramid of boxes and the wall alcoves, and BeautyShop() sets them on a Room together with
 * stock pieces from the kit. Alcoves and lights are placed in pairs by one loop, and the rest is
 * placed piece by piece before Finish() returns the result.
 */
#include "city/rooms/Rooms.h"
#include "city/rooms/kit/Kit.h"

namespace Dovi::Art::City::Indoors {

namespace {

/// A dressing-room mirror ringed with bulbs.
Canvas Vanity() {
    Canvas mirror = Mirror(40, 26, Pink);
    // Six bulbs run along the top, at x 2 to 42 in steps of 8. The side bulbs start at y 8, so
    // they don't overlap the top row at the corners.
    for (int x = 2; x < 44; x += 8)
        mirror.Blit(Flat(".z. zWz .z."), {x, 0});
    for (int y = 8; y < 30; y += 8)
        for (int x : {0, 43})
            mirror.Blit(Flat(".z. zWz .z."), {x, y});
    return mirror;
}

/// A cardboard star of NOVA, whose photocards sell the skincare.
Canvas Standee() {
    return Pile({Thing(R"(
        ....rrrrrr....
        ...rssssrrr...
        ..rsstssrrrr..
        ..rsrqqqrqrr..
        ..rrq#qq#qrr..
        ..rrq#qq#prr.q
        ...rqtqqtpr.qq
        ....qqvvp...Wm
        .....qpp...Wm.
        ..WWWLKLmmWml.
        .WWWWLKLmmml..
        .WmWWLKLmml...
        .WmWWLKLmml...
        .qpWWLKLmll...
        ...KKKyKKJ....
        ...KKKKKKJ....
        ...KKJ.KKJ....
        ...KKJ.KKJ....
        ...KKJ.KKJ....
        ...KKJ.KKJ....
        ..WWml.WWml...)"),
                 Notice({"NOVA"}, Rose[0], Gold[2])},
                -2);
}

// Four rows of one, two, three and four boxes make ten, all copies of one canvas, so a change to
// its art shows in the whole pyramid. The point {23, 19} is measured on the table, so the pyramid
// moves with it.
Canvas SerumPyramid() {
    const Canvas box = Thing("44443 3WWW2 3WsW2 33332", Teal);
    return With(
        RoundTable(44, Blush),
        {{Pile({box, Row({box, box}, -1), Row({box, box, box}, -1), Row({box, box, box, box}, -1)}), {23, 19}}});
}

Canvas Alcove(std::uint32_t seed) {
    Canvas niche(42, 58);
    niche.Gradient(niche.Bounds(), Pink, 0.7f, 1.6f);
    // Adding y to the seed gives the three shelves different seeds: an alcove seeded with 36 uses
    // 63, 77 and 91.
    for (int y : {27, 41, 55})
        niche.Stand(WallShelf(42, Enamel, Cosmetics, seed + std::uint32_t(y)), {21, y + 4});
    return Arched(niche, Arch::Round, Enamel, 3);
}

} // namespace

Place BeautyShop() {
    Room room({.Area = "Toko Glow", .File = "J3G_Glow"}, {.Wall = Stripes(Blush),
                                                          .Dado = Panels(Enamel, 22),
                                                          .Floor = Tiles(Blush, 20, 14),
                                                          .Trim = Pink,
                                                          .Polished = true});
    for (int x : {36, 88, 184, 236}) {
        // The alcove's x is also its seed, so the four differ from one another without a random
        // source. Moving an alcove changes the seeds of its shelves too.
        room.Hang(Alcove(std::uint32_t(x)), {x, 48});
        room.Light({x, 30}, 30);
    }
    room.Hang(Nameboard("GLOW", Pink, White), {136, 19});
    room.Hang(Vanity(), {136, 46});
    room.Light({136, 50}, 46);
    room.Put(Topped(Table(42, 10, Enamel), 9, {Tissues(), Pencils(), Flowers(Pink)}), {136, 92});
    room.Put(With(Stool(Pink), {{SeatedAway(Head::Headscarf, Teal), {6, 5}}}), {130, 106});
    room.Lay(Rug(84, 50, Stripes(Enamel), Pink), {64, 140});
    room.Put(SerumPyramid(), {60, 156});
    room.Person("npc:sasa", {104, 140});
    room.Put(With(Counter(64, Enamel, Pink, "KASIR"),
                  {{Till(), {14, 9}}, {ShoppingBasket(Pink), {34, 9}}, {Flowers(Brass), {54, 9}}}),
             {230, 148});
    room.Put(Standee(), {180, 204});
    room.Put(OnLegs(Notice({"BELI 2", "GRATIS 1"}, Gold[2], Rose[0]), 8, Enamel), {84, 205});
    room.Put(Topped(Shelves(46, Enamel, {Cosmetics, Cosmetics}), 6, {Seedling()}), {240, 206});
    room.Put(Palm(Pink), {20, 206});
    room.Exit(136, "Jalan Kafe", Doormat(Pink, "GLOW"));
    return room.Finish();
}

} // namespace Dovi::Art::City::Indoors
