/*
 * Draws small objects as pixel sheets, one character to a pixel, with whitespace between the rows.
 * Sheets given to Painted take the digits 0 to 4 from a ramp while their letters keep fixed
 * colours, so a recoloured object retains its details. Plain Sheet serves the objects whose
 * colours don't vary. WaterTank and Sachets instead compose a Canvas from several pieces, where
 * later pieces cover earlier ones.
 */
#include "city/streets/kit/Clutter.h"

namespace Dovi::Art::City::Outdoor {

Canvas SleepingCat(const Ramp& fur) {
    return Painted(R"(
        .0...0..........
        040.040.0000....
        043034004434300.
        0444443033232330
        0404403033333330
        04Wt4W3032332320
        .0WWW00444444220
        ..000.000000000.)",
                   fur);
}

// The letters at the head and feet don't follow `feathers`, so hens of different colours have
// those parts in common.
Canvas Hen(const Ramp& feathers) {
    return Painted(R"(
        .......ww..
        00....0ww..
        020...04#0.
        0320..0440y
        03320033v..
        0333444330.
        .032233330.
        .03322330..
        ..000000...
        ...y.y.....
        .._yy_yy_..)",
                   feathers);
}

Canvas Pigeon() {
    return Sheet(".....OO.. ....OQ#y. O..OOHO.. OPPQQPO.. .OOPPPO.. ..OOOO... .._s_s_..");
}

Canvas BirdCage() {
    return Sheet(R"(
        ....%....
        ....%....
        ..bdddb..
        .bdcccdb.
        bd.d.d.db
        b.d.zy..b
        b.dyyyw.b
        b.d.yd..b
        b.aaaaa.b
        bdddddccb
        .%.....%.)");
}

Canvas Sandals(const Ramp& paint) {
    return Painted(".2...2. 3W3.3W3 W3W.W3W 333.333 331.331 11..11.", paint);
}

Canvas Broom() {
    return Sheet(R"(
        ......bd. ......bd. .....bd.. .....bd.. .....bd.. ....bd... ....bd... ....bd... ...bd.... ...vw.... ..bddb...
        ..cdec... .bdcedb.. .cdcdec.. bdcdcdeb. c.d.c.dc. b.c.b.c.b)");
}

// The digits use shades built here from a single colour, and the band of letters across the middle
// stays outside that ramp.
Canvas GasBottle() {
    return Painted(R"(
        ..00000..
        ..04.20..
        .0000000.
        044333320
        043333220
        0WWWWWll0
        043333220
        033332220
        .0222220.
        .0000000.)",
                   Shades(0x84c440));
}

Canvas WaterBottle() {
    return Sheet(R"(...JJJ... ...JKJ... ..JMLLJ.. .JMLLLKJ. JMMLLLLKJ JKKKKKKKJ JMWWWWWKJ JMWKKWlKJ JKKKKKKKJ JMLLLLLKJ
                    JMLLLLKKJ .JJJJJJJ.)");
}

Canvas CrackerTin(const Ramp& paint) {
    return Painted(R"(
        ..000000..
        .04444430.
        0000000000
        0433333320
        04mWlmWl20
        04WlmWlm20
        04lmWlmW20
        04mWlmWl20
        0433333320
        0000000000)",
                   paint);
}

// Digits occur only in the heap at the mouth, and only 2, 3 and 4 of them, so the two lowest
// shades of `contents` have no effect. The cloth is all letters and looks the same whatever it
// holds.
Canvas Sack(const Ramp& contents) {
    return Painted(R"(
        ...jjjjjj...
        .jj344433jj.
        jm34443332lj
        jmm333322llj
        .jmmmmlllkj.
        .jkkkkkkkjj.
        jmmmlllllkkj
        jmmlvvvllkkj
        jmmlllllkkkj
        .jllllkkkkj.
        ..jjjjjjjj..)",
                   contents);
}

// The dots between the legs let the background through. The stool is 9 by 9; CafeTable places it
// at row 40, which puts its feet on row 48.
Canvas Stool(const Ramp& paint) {
    return Painted(R"(.0000000. 044444430 043343320 .0222220. .0300020. .03.1.20. 033333220 030...020 000...000)",
                   paint);
}

Canvas Bucket(const Ramp& paint) {
    return Painted(R"(..000000.. .04444430. 04LMLLLK20 0344443320 .03333220. .04333220. .04333220. ..000000..)", paint);
}

// The single digit inside the label's letters lets the bin's own paint show through its middle.
Canvas Bin(const Ramp& paint) {
    return Painted(R"(
        ....000....
        .000444000.
        04444433320
        00000000000
        .011111110.
        .043333220.
        .043WWW220.
        .043W3W220.
        .043WWW220.
        .043333220.
        .043333220.
        ..0000000..)",
                   paint);
}

Canvas AirConditioner() {
    return Sheet(R"(
        OOOOOOOOOOOOOOO.
        OmmmmmmmmmmmmlO_
        OmlOOOllllllllO_
        OmOPNPOlPPPPlkO_
        OmONQNOlllllkkO_
        OmOPNPOlPPPPlkO_
        OmlOOOlllllvlkO_
        OOOOOOOOOOOOOOO_
        ._N_________N___)");
}

// The stand's 7 rows start at row 19 and end exactly at the canvas height of 26. A taller tank has
// to move both.
Canvas WaterTank(const Ramp& paint) {
    Canvas tank(18, 26);
    tank.Blit(Sheet(R"(NNNNNNNNNNNNNNNNNN .NO..O......O..ON. .N.OO........OO.N. .N..OOO....OOO..N. .N.....OOOO.....N.
                       .N..OOO....OOO..N. .NOO..........OON.)"),
              {0, 19});
    Slab(tank, {6, 0, 6, 4}, Iron);
    Ball(tank, {1, 2, 16, 10}, paint);
    // Starting at row 7, the post hides the lower half of the ball and leaves rows 2 to 6 visible
    // as a domed top.
    Post(tank, {1, 7, 16, 12}, paint);
    // The hoops are half transparent so the post's shading still shows through them, and they stop
    // one pixel short of each side to leave its outer columns alone.
    for (int y : {8, 12, 16})
        tank.HLine(2, y, 14, paint[Deep].WithAlpha(120));
    return tank;
}

// The mast stands on column 6 of 13, the middle one, so the foot lands at the blit position plus
// 6.
Canvas Aerial() {
    return Sheet(R"(O..O..O...... O..O..O..O... OOOOOOOOOOOOO O..O..N..O... O..O..N...... ......N...... ......N......
                    ......N...... ......N...... ......N...... ......N...... ......N...... ......N......)");
}

Canvas Cups() {
    return Sheet(".......M.M .WaaW..MhM .WWWWW.MhM .lWWl..MgM lllllll.M.");
}

// Each strip takes 5 columns: 4 for the sachet and 1 as a gap. The 18 rows leave room for the
// longest strip, 4 sachets of 4 rows.
Canvas Sachets(int strips) {
    Canvas row(strips * 5, 18);
    // The hash depends only on the strip and the number of strips, so the same call draws the same
    // row. Its remainders 0, 1 and 2 give limits of 8, 12 and 16, which means 2, 3 or 4 sachets.
    // The colour index leaves out `y`, so a strip keeps one colour from top to bottom.
    for (int strip = 0; strip < strips; ++strip)
        for (int y = 0; y < 10 + int(Hash(strip, strips) % 3) * 4 - 2; y += 4)
            row.Blit(Painted("4443 3WW2 3332 1111", Assorted[(strip * 3 + strips) % Assorted.size()]), {strip * 5, y});
    return row;
}

// The last four rows hold only letters, so the basket stays the same under any fruit. Greens ends
// in a basket made of the same letters.
Canvas FruitBasket(const Ramp& fruit) {
    return Painted(R"(
        .....0000.....
        ...00430430...
        ..0431321320..
        .043214314310.
        04314332132430
        03213221431320
        aeeeeeeeeeddda
        adcdcdcdcdcbba
        .acdcdcdcdcba.
        ..aaaaaaaaaa..)",
                   fruit);
}

Canvas Bananas() {
    return Sheet("...a... ...a... ..xBx.. .xzyzx. xzyzyzx xzxzxyx xyxzxyx .axyxa. ...a...");
}

// Digits fill just the top two rows; the bag's contents below are letters and ignore `label`.
Canvas ChipsBag(const Ramp& label) {
    return Painted("044430 033320 jMzyMj jzyzyj jyzyxj jzyxyj .jjjj.", label);
}

Canvas Greens() {
    return Sheet(
        R"(..AA..AA.AA. .ADEAADEADCA ADDCADDCDCBA ACDCACDCACBA .AmDAAmDAmA. aeeeeeeeddda adcdcdcdcbba .aaaaaaaaaa.)");
}

Canvas Watermelons() {
    return Sheet(
        R"(..AAAAA....... .ADBDBCA...... ADBDBDBCA..... ADBDBCBAAAAAAA ACBCBCBAw#ww#A .ABCBBAAmww#mA ..AAAAA.ACCCA.)");
}

// The heap's lowest row sits between the two side boards, which makes the contents look sunk into
// the crate.
Canvas Crate(const Ramp& contents) {
    return Painted(R"(..00.00.00.00.. .0430430430430. a4321432432432a aeeeeeeeeeeedda adaaaaaaaaaaaca adddddddddddcca
                      adaaaaaaaaaaaca adddddddddddcca aaaaaaaaaaaaaaa)",
                   contents);
}

Canvas Kettle() {
    return Sheet("...NNN... ..N...N.. N.NNNNN.. NNQWQQPN. .NQQQQPN. .NPPPPON. ..NNNNN..");
}

} // namespace Dovi::Art::City::Outdoor
