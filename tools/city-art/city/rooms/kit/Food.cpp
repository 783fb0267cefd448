/*
 * Holds small pictures of food and kitchenware written as text, one character for each pixel,
 * which Thing turns into canvases. White space ends a row, whether the picture is on one line or
 * spread over an indented raw string, so an empty pixel has to be written as a dot. The rows of a
 * picture are all the same length, and a dropped or added character would shift the rest of its
 * row. Digits appear only in CrackerTin, the one picture that takes a ramp.
 */
#include "city/rooms/kit/Food.h"

namespace Dovi::Art::City::Indoors {

Canvas RiceAndEgg() {
    return Thing(R"(
        ...WWm.....
        .mWWWmWzWm.
        mmWmmlWyWCm
        lmmllmmmmml
        .llmmmmmlk.
        ...kkkkk...)");
}

Canvas IcedTea() {
    return Thing("...w. ...w. WMWwM Whhhg MWhgg MhWgf Mhggf .MLL.");
}

Canvas Soup() {
    return Thing(R"(
        ..mmmmm..
        .myzCyxm.
        mWyddzCyl
        mmWmmmmll
        .mmwCmll.
        ..lllkk..)");
}

// The last two rows are the plate, and Greens, Fritters and ChilliEggs repeat them letter for
// letter at the same width of 11. A change to the plate has to be made in all four or the dishes
// stop matching.
Canvas FriedChicken() {
    return Thing(R"(
        ...ih.hh...
        .ihhgihhgi.
        .hhggfhgihg
        mCggfhggfgm
        lmmmmmmmmml
        .klllllllk.)");
}

Canvas Greens() {
    return Thing(R"(
        ...DC.D....
        .DCwCDCBDC.
        mCCBDCwBCBm
        lmmmmmmmmml
        .klllllllk.)");
}

Canvas Fritters() {
    return Thing(R"(
        ..zy.zyy...
        .zyyxyyxzy.
        myyxzyxxyxm
        lmmmmmmmmml
        .klllllllk.)");
}

Canvas ChilliEggs() {
    return Thing(R"(
        ..Ww.Ww....
        .wwvwwvWw..
        mvvuvvuwwvm
        lmmmmmmmmml
        .klllllllk.)");
}

Canvas Cake() {
    return Thing(R"(
        ...w.w...
        .WtWWtWm.
        .ttttsss.
        .bbbbbaa.
        .mmmmmll.
        .bbbbbaa.
        QQQQQQQPP)");
}

Canvas Coffee() {
    return Thing("WaaaW.. WWWmlml WWmml.l WHHGGl. .mml...");
}

Canvas Condiments() {
    return Thing(R"(
        .v........
        .a...w....
        bNa.hwv.Q.
        bNa.wwv.Q.
        zzy.mmlLLK
        bNa.wwvLLK
        NNa.wvuLKK)");
}

Canvas Tissues() {
    return Thing("...Wm... ..WWm... tttmltts tsssssrs ssssssrr");
}

Canvas Bananas() {
    return Thing(R"(
        ....Ba...
        ..zyByy..
        .zyxzyxy.
        zyx.zyxyx
        zyx.zyxyx
        .yx..yxx.
        ..a...a..)");
}

// The digits draw the tin and take their shades from paint, while the letters of the label keep
// fixed colours, so tins of different paint carry the same label.
Canvas CrackerTin(const Ramp& paint) {
    return Thing(R"(
        ....4443....
        .4443333332.
        444444444432
        322222222221
        32MWMMMMML21
        32WmeMmmeL21
        32memmeemm21
        32emmeemme21
        32mmeemmee21
        32eemmeedd21
        322222222221
        211111111111)",
                 paint);
}

Canvas Teapot() {
    return Thing(R"(
        ....ml....
        ..DWCDCB..
        D.WCDmCBBB
        CDCDmCCB.B
        .CDCCDmBBB
        ..CmCCBB..
        ...BBBA...)");
}

Canvas Thermos() {
    return Thing(R"(
        .mml.
        .wwv.
        twwvv
        twmv.
        tmtm.
        twmvv
        twCv.
        twwv.
        QQPO.)");
}

// The fifth row is the only one to fill both outer columns, which makes the handles. Stockpot
// forms its handles in the same way, also in its fifth row.
Canvas RiceCooker() {
    return Thing(R"(
        ....OOO....
        ..WWWmmml..
        .WWmmmmmll.
        .PPPPPPPOO.
        OWmmtmmmllO
        .WmtstCmll.
        .WmmtCmmll.
        .mmNwNmmlk.
        ..llllkkk..)");
}

Canvas Wok() {
    return Thing(R"(
        ....NNNNNNN....
        ..NOzyhzyhyON..
        OONyhxyzhxyhNOO
        ..NNOxyhxyONN..
        ...NNNNNNN##...
        .....wLhLw.....)");
}

Canvas Stockpot() {
    return Thing(R"(
        .....NN.....
        ..QWWQQQPP..
        .QWQQQQPPPO.
        .OOOOOOOOON.
        PQWQQQPPPOOP
        .QWQQQPPPOO.
        .QWQQQPPPOO.
        .QWQQQPPPOO.
        ..PPPPOOON..
        ...wLhLhw...)");
}

Canvas GasBottle() {
    return Thing(R"(
        ..DDDDC..
        ..D.y.C..
        ..DDxCC..
        .DEDDDCC.
        DEEDDDCCB
        DEDDDDCCB
        CCCCCCBBB
        DEmmmmlCB
        DDDDDDCCB
        .DDDCCCB.
        ..BBBBA..)");
}

Canvas RiceSack() {
    return Thing(R"(
        ..ml..lk..
        ...mlwk...
        ..mmmllk..
        .mWmmmllk.
        mWmmmmmllk
        mmBBBBBBlk
        mmmmyDmllk
        mmmyDymllk
        mmmmDmmllk
        mmvvvvvvlk
        lmmmmmllkk
        .lllllkkk.)");
}

} // namespace Dovi::Art::City::Indoors
