/*
 * Builds the Minimarket 24 shop as a Place. Only the ice cream chest and the water gallons are
 * drawn here; the rest comes from the kit, grouped with Row, Pile, Topped and With before it is
 * put in the room. Like Idmaret, it leaves the size in tiles to Room's default.
 */
#include "city/rooms/Rooms.h"
#include "city/rooms/kit/Kit.h"

namespace Dovi::Art::City::Indoors {

namespace {

Canvas IceCreamChest() {
    Canvas chest = Block(44, 14, 14, Enamel, Sky);
    chest.Fill({2, 2, 40, 10}, Sky[2]);
    // Two rows of six: i = 8 lands at x 4 + 2 * 6 = 16 and y 3 + 5 = 8. Taking colours modulo 7
    // against six columns keeps the two ices in a column from matching.
    for (int i = 0; i < 12; ++i)
        chest.Blit(Flat("4433. 3332d 2221.", Assorted[i % 7]), {4 + i % 6 * 6, 3 + i / 6 * 5});
    // The glass goes on after the ices so that it lies over them, and the white bar after the
    // glass so that it stays plain.
    Glaze(chest, {2, 2, 40, 10});
    chest.VLine(22, 2, 10, White);
    DrawTextCentered(chest, {0, 17, 43, 9}, "ES KRIM", White);
    return Inked(chest);
}

Canvas WaterGallons() {
    const Canvas gallon = Thing(R"(
        ...KK...
        ...ML...
        .LMMMLK.
        LMWMLLLK
        KLLLLKKK
        LMmmmlLK
        LMWMLLLK
        KLLLLKKK
        .LMLLLK.)");
    // The upper layer comes first in the list, so two gallons rest on three.
    return Pile({Row({gallon, gallon}, -1), Row({gallon, gallon, gallon}, -1)}, -4);
}

} // namespace

Place Minimarket() {
    Room room({.Area = "Minimarket 24", .File = "J2M_Minimarket"},
              {.Wall = Limewash(Cream),
               .Dado = Tiles(Enamel, 8, 6),
               .Floor = Chequers(Plaster, Ramp{Plaster[0], Plaster[1], Hex(0xccc0b4), Plaster[3]}),
               .Trim = Teak,
               .Polished = true});
    room.Ground().Fill({6, 14, 260, 9}, Rose[0]);
    room.Ground().Fill({6, 23, 260, 2}, Gold[1]);
    room.Hang(Nameboard("MINIMARKET 24", Pink, Gold[2]), {136, 20});
    room.Put(Cooler(2, Scarlet, "DINGIN"), {36, 94});
    room.Light({36, 80}, 44);
    room.Put(Shelves(54, Enamel, {Snacks, Snacks, Groceries}, 1), {92, 92});
    room.Put(Shelves(54, Enamel, {Groceries, Jars, Groceries}, 2), {147, 92});
    // The row hangs at 120, about halfway between the shelves at 92 and 147, and the wide gap of
    // 22 spreads the two signs towards their own shelves.
    room.Hang(Row({Notice({"CAMILAN"}, Leaf[1], White), Notice({"SEMBAKO"}, Leaf[1], White)}, 22), {120, 38});
    room.Hang(Sachets(7), {202, 46});
    room.Hang(Notice({"BUKA", "24 JAM"}, Sky[0], Gold[2]), {246, 40});
    room.Put(Topped(Cupboard(34, 14, Enamel), 7, {Thermos(), Stockpot()}), {246, 92});
    room.Put(Topped(Counter(62, Enamel, Pink, "KASIR"), 9, {Till(), CrackerTin(Green), Bananas()}), {234, 146});
    room.Person("npc:doni", {212, 112});
    room.Put(With(Shelves(70, Scarlet, {Snacks, Drinks}, 5), {{Notice({"PROMO"}, Gold[1], Red[1]), {36, 6}}}),
             {62, 152});
    room.Put(Topped(Shelves(40, Scarlet, {Medicines, Snacks}, 7), 6, {Tissues(), Tissues()}), {146, 152});
    room.Put(IceCreamChest(), {32, 204});
    room.Put(Pile({ShoppingBasket(Scarlet), ShoppingBasket(Scarlet)}, -8), {102, 205});
    room.Put(Row({Pile({RiceSack(), Row({RiceSack(), RiceSack()}, -2)}, -7), WaterGallons(),
                  Pile({GasBottle(), GasBottle()}, -4)},
                 1),
             {226, 206});
    room.Lay(Papers(), {184, 168});
    room.Exit(136, "Jalan Pasar", Doormat(Pink, "24 JAM"));
    return room.Finish();
}

} // namespace Dovi::Art::City::Indoors
