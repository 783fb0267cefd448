/*
 * Draws plants from character maps, which Thing turns into pictures. The potted ones pass through
 * Potted, which sets the plant on a pot drawn from the caller's ramp, while the others are
 * returned as Thing made them. Digits occur in just the two maps that are handed a ramp, the pot's
 * and the flowers', so another ramp changes pots and petals but not the foliage.
 */
#include "city/rooms/kit/Plants.h"

namespace Dovi::Art::City::Indoors {

namespace {

Canvas Potted(const Canvas& plant, const Ramp& pot) {
    const Canvas base = Thing(R"(
        .4444444443.
        4aaaaaaaaaa2
        444444433332
        .2222221111.
        .4333333221.
        .4334433221.
        .3333333221.
        ..33333221..
        ..33332221..
        ..22221111..)",
                              pot);
    // The column follows the pot's width but the row is a fixed 4, counted from the top of the
    // pot's picture. Rows added above the rim would therefore lower the pot against its plant.
    return With(base, {{plant, {base.Width() / 2, 4}}});
}

} // namespace

// The trunk reaches the last row in columns 10 to 12 of 24, close to the middle, because Potted
// places the plant at the middle of the pot.
Canvas Palm(const Ramp& pot) {
    return Potted(Thing(R"(
        ..........DE............
        .........DEDC....DED....
        ...DED...DDC...DEDDCC...
        .DEDDDD..CDC..DDDCC.CB..
        DDCC.CDD.CDB.DDCC.B..B..
        DC.C..CDC.DB.DCB........
        C..B...CC.CBDCB..DDED...
        ....DDD.BCCBCB.DDDCCDD..
        ..DEDDDDC.CBCBCDCCB.CCC.
        .DDCC.CCDCBCBCCCB.B..CB.
        DDC.C..BCCBCBCB.......B.
        DC..B...BBCBBB.CCDDC....
        C.....CDC.CBB.CCBBCCC...
        .....CDCBBCBBCBB..B.CB..
        ....CC.B..CBB........B..
        ....C.....CBB...........
        ....B.....CAB...........
        ..........CAB...........
        ..........BAB...........)"),
                  pot);
}

Canvas LeafyPlant(const Ramp& pot) {
    return Potted(Thing(R"(
        .......DC.........
        ..DD..DDCB...DDC..
        .DDDC.DtCB..DDtCB.
        .DDtCBCtCB.DDtCCB.
        .CCCtBCtBB.CtCCB..
        ..CCBtBCBACtCBB...
        ....BBAABABBBA....
        .DDDC.ACDDCA.DDCC.
        DDttCCADDtCBDCttCB
        DCCCtBACCtCBCtCCCB
        .CCBBBACCtBBABBBB.
        ...BA.ABCBBA.AA...
        .......ABBA.......
        ........BA........)"),
                  pot);
}

Canvas SnakePlant(const Ramp& pot) {
    return Potted(Thing(R"(
        .....E......
        .....EB.....
        ..E..EC.....
        ..EB.EB..E..
        ..EC.EC.EB..
        ..EBEBB.EC..
        E.ECECCAEB..
        EBABEBBACC.D
        ECACECCABBDB
        .EBAEBBACCDC
        .ECAECCABADB
        .EBBAEBACDC.
        ..ECAECABDB.
        ..EBAEBACBA.
        ...CACCABA..)"),
                  pot);
}

// The strand starts in the middle column of 13, so Room::Hang, which centres a picture, brings it
// out at the x it was given.
Canvas HangingPlant() {
    return Thing(R"(
        ......k......
        ......k......
        .....k.k.....
        ....k...k....
        ..DDk.DC.kC..
        .DECDDECCDCB.
        DDCBCDCBDCCBB
        .CBddCBdcCBB.
        DC.ddddccb.CB
        CB..dccbb..DC
        .DC........CB
        .CB.......DC.
        DC........CB.
        CB...........
        .C...........)");
}

Canvas Seedling() {
    return Thing(R"(
        .D..ED.
        DEC.DC.
        .DCDCBC
        ..BCBB.
        .hhhhg.
        .ghggf.
        ..ggf..)");
}

Canvas Flowers(const Ramp& petals) {
    return Thing(R"(
        ...43....
        .4343243.
        43z3C3z32
        .32CD432.
        .DC43BCB.
        ..C32BB..
        ...WML...
        ...MML...
        ..WMMLK..
        ..MMLLK..
        ...LLK...)",
                 petals);
}

} // namespace Dovi::Art::City::Indoors
