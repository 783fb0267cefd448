/*
 * Builds the Idmaret shop as a Place. The local functions compose the jar, the coffee corner and
 * the fruit stand, and Idmaret sets them among stock shelves, a cooler and the till. It gives no
 * size in tiles, so it relies on Room's default, and its fixed coordinates hold only for that
 * size.
 */
#include "city/rooms/Rooms.h"
#include "city/rooms/kit/Kit.h"

namespace Dovi::Art::City::Indoors {

namespace {

/// Sweets stand in for small change here.
Canvas SweetJar() {
    return Thing(R"(
        .wwwwv.
        .vvvvu.
        WMMMMML
        WtyCwtL
        WCwtyDL
        MytDwyK
        .LLLLK.)");
}

Canvas CoffeeCorner() {
    const Canvas machine = Thing(R"(
        OOOOOOOOOON
        ONNNNNNNNNN
        ONLLNwNDNNN
        ONNNNNNNNNN
        O###QQ###NN
        O###b####NN
        O##mml###NN
        O##mml###NN
        QQQQQQQQPPO)");
    return Topped(Cupboard(44, 15, Teak), 7, {machine, Coffee(), Fritters()});
}

Canvas FruitStand() {
    // The digits take their shades from the ramp passed in and the letters keep their own colours,
    // so one drawing gives three crates that differ in their fruit alone.
    const auto crate = [](const Ramp& fruit) {
        return Thing(R"(
            ..43.43.43...
            .4332432432..
            4324324324332
            3243243243221
            eeeeeeeeeeeed
            cccccccccccbb
            ddddmmmmldddc
            cccccccccccbb)",
                     fruit);
    };
    return Topped(Table(50, 9, Pine), 11, {crate(Roof), crate(Green), crate(Scarlet)});
}

} // namespace

Place Idmaret() {
    Room room({.Area = "Idmaret", .File = "J4I_Idmaret"},
              {.Wall = Limewash(Powder),
               .Dado = Tiles(Enamel, 8, 6),
               .Floor = Tiles(Ramp{Sky[1], Powder[0], Hex(0xc8d0cc), Powder[3]}, 20, 16),
               .Trim = Teal,
               .Polished = true});
    // The teal band covers rows 14 to 23 and the gold one starts right below it at 24. Both run
    // from x 6 to 266, so their middle is 136, the same x as the exit.
    room.Ground().Fill({6, 14, 260, 10}, Teal[1]);
    room.Ground().Fill({6, 24, 260, 2}, Gold[1]);
    room.Hang(Nameboard("IDMARET", Teal, Gold[2]), {58, 20});
    room.Hang(AirConditioner(), {150, 20});
    room.Hang(WallShelf(48, Enamel, Medicines), {36, 40});
    room.Hang(Notice({"TAWARKAN", "DONASI"}, Paper, Teal[0]), {88, 42});
    room.Put(Shelves(48, Enamel, {Groceries}, 3), {34, 88});
    room.Put(CoffeeCorner(), {88, 90});
    room.Put(Shelves(66, Teal, {Snacks, Cosmetics, Groceries, Snacks}, 4), {150, 94});
    room.Put(Cooler(3, Sky, "MINUMAN SEGAR"), {226, 94});
    room.Light({226, 82}, 54);
    room.Put(Topped(Counter(74, Enamel, Teal, "KASIR"), 9, {SweetJar(), Till(), Monitor(), AlmsBox(Steel)}), {46, 146});
    // The cashier's y of 114 is less than the counter's 146, which puts her on its far side.
    room.Person("npc:rini", {74, 114});
    room.Light({60, 120}, 56);
    room.Put(With(Shelves(84, Teal, {Groceries, Snacks}, 9),
                  {{Notice({"HEMAT!"}, Red[1], Gold[2]), {22, 6}}, {Notice({"BARU"}, Gold[1], Red[0]), {64, 6}}}),
             {198, 152});
    room.Put(FruitStand(), {236, 205});
    // Pile takes its layers from the top down, and the negative gaps let crates and layers overlap
    // instead of standing apart.
    room.Put(
        Pile({Row({BottleCrate(Sky), BottleCrate(Scarlet)}, -1), Row({BottleCrate(Brass), BottleCrate(Sky)}, -1)}, -4),
        {124, 148});
    room.Put(Pile({ShoppingBasket(Teal), ShoppingBasket(Teal)}, -8), {172, 205});
    room.Put(Row({Pile({Carton(18, 8), Carton(30, 10, "MINYAK")}, -6), Carton(20, 10, "MIE"), Extinguisher()}),
             {40, 206});
    // The queue that hurries the cashier is marked out on the floor.
    for (int x : {46, 70, 94})
        room.Lay(Flat(R"(
            ..yyyyyyy..
            .yymyyymyy.
            yymmyyymmyy
            yymmyyymmyy
            yyyyyyyyyyy
            .yymyyymyy.
            ..yyyyyyy..)"),
                 {x, 162});
    room.Exit(136, "Pusat Kota", Doormat(Teal, "IDMARET"));
    return room.Finish();
}

} // namespace Dovi::Art::City::Indoors
