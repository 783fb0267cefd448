/*
 * Builds small household things from text pictures: Thing turns rows of characters into a Canvas,
 * one character to a pixel, with the rows parted by spaces or line breaks and dots left empty.
 * Digits occur just in the drawings that take a ramp, and pick their shade from it; letters keep
 * their colour whatever ramp is passed. The rows of one drawing are equally long, so widening one
 * row means widening the others. The functions share no state, and Bicycle alone builds its shape
 * from lines and rings.
 */
#include "city/rooms/kit/Things.h"

namespace Dovi::Art::City::Indoors {

// The coat follows the ramp, but the m, t and # pixels stay the same for any fur, so check new
// ramps against them.
Canvas SleepingCat(const Ramp& fur) {
    return Thing(R"(
        ......33333....
        3...3343233332.
        33.334432332332
        3t3t33333332332
        43333323333332.
        3#33#32333332232
        mmtmm3mm2222.32
        .mmm.mm3333332.)",
                 fur);
}

// The right sandal starts one row lower and its narrow part leans the other way, so the two read
// as a pair and not as one shape stamped twice.
Canvas Sandals(const Ramp& rubber) {
    return Thing(R"(
        .mm......
        m33m..mm.
        3mm3.m33m
        mmmm.3mm3
        .mml.mmmm
        .mml.mml.
        .22..mml.
        ......22.)",
                 rubber);
}

Canvas Backpack(const Ramp& cloth) {
    return Thing(R"(
        ...222...
        ..2...2..
        .4444332.
        443333322
        433333322
        422222221
        4344y3321
        434333321
        432222221
        .2222111.)",
                 cloth);
}

// Handle, stickers and wheels are letters and keep their colours on any shell. The ribs are the
// columns of 2 between the 3s, broken where a sticker lies over them.
Canvas Suitcase(const Ramp& shell) {
    return Thing(R"(
        ....NNNNN....
        ....P...P....
        ....P...P....
        ....P...P....
        .44444444433.
        4333333333321
        4323323323321
        4323323mm3321
        4323323mw3321
        4323323323321
        43zz323323321
        43zy323323321
        4323323323321
        3222222222211
        .NN.......NN.)",
                 shell);
}

// The letters inside the rim do not follow the plastic, so the contents look the same in a bucket
// of any colour.
Canvas Bucket(const Ramp& plastic) {
    return Thing(R"(
        ..44444..
        .4KLLLK3.
        4LLMMLLK2
        344444322
        .4333221.
        .4333221.
        .3333221.
        ..22211..)",
                 plastic);
}

Canvas Bin(const Ramp& plastic) {
    return Thing(R"(
        ..444443..
        .43111132.
        4433333322
        2222222211
        .43333221.
        .433m3221.
        .43m3m221.
        .43mmm221.
        .43333221.
        .33332221.
        ..222111..)",
                 plastic);
}

// The stick repeats three d and one c every four rows, which reads as joints. Lengthen it by whole
// groups of four to keep the rhythm.
Canvas Broom() {
    return Thing(R"(
        ...d...
        ...d...
        ...d...
        ...c...
        ...d...
        ...d...
        ...d...
        ...c...
        ...d...
        ...d...
        ...d...
        ...c...
        ...d...
        ...d...
        ..wwv..
        .wwwvv.
        .bbbaa.
        babaaaa
        babaaba
        ba.ba.a)");
}

Canvas Extinguisher() {
    return Thing(R"(
        .NNN..
        ..QNN.
        .wwv.N
        iwwvuN
        iwwvuN
        mmmlkN
        mOOlk.
        iwwvu.
        iwwvu.
        wwvvu.
        .vuu..)");
}

Canvas Papers() {
    return Thing(R"(
        .Wmmmmmm.
        .mPPPPmm.
        .mmmmmmml
        .mPPPmmml
        .mmmmmmml
        ..lllllll)");
}

// The y row and the L row sit one pixel to the right of the rest, which is what parts the pile
// into separate layers.
Canvas PaperStack() {
    return Thing(R"(
        WWWWWWWm.
        WPPPPPWm.
        WWWWWWWm.
        lllllllk.
        .yyyyyyyx
        mmmmmmml.
        llllllkk.
        .LLLLLLLK
        mmmmmmml.)");
}

Canvas OpenBook(const Ramp& cover) {
    return Thing(R"(
        .WWWml.lWWWm.
        2WPPPlkmPPPm2
        2WWWmlkmWWmm2
        2WPPPlkmPwwm2
        2WWmmlkmmmmm2
        2222221222222)",
                 cover);
}

// Three books of different widths, 6, 8 and 9 pixels from the top down, so that each lower one
// sticks out beyond the one above.
Canvas BookPile() {
    return Thing(R"(
        ..CCCCCC..
        ..CDDDCC..
        ..Bmmmml..
        .wwwwwwww.
        .vmmmmmlv.
        KKKKKKKKK.
        Kmmmmmmll.
        JJJJJJJJJ.)");
}

Canvas Folder(const Ramp& card) {
    return Thing(R"(
        4444.mmmm..
        43334444443
        433mmmmm332
        433mPPPm332
        43333333332
        22222222221)",
                 card);
}

// The same format on one line: six rows of five pixels, the first three for the pencils and the
// last three for the cup.
Canvas Pencils() {
    return Thing("w.y.. w.y.K w.yK. HHHGG HIHGF HHGGF");
}

Canvas Calculator() {
    return Thing("OOOOO OIIIO ONNNO OmOmO ONNNO OmOhO");
}

Canvas Stamp() {
    return Thing(R"(
        .ww......
        .vv......
        ..b.NNNNN
        bbbaNrrrN
        NNNNNNNNN)");
}

// The two key rows alternate O and P and start on opposite letters, so the keys form a chequer.
// Shifting one row alone would turn them into stripes.
Canvas Laptop() {
    return Thing(R"(
        .NNNNNNNNNNN.
        .NMMMMLLLLLN.
        .NMWWWLLyLLN.
        .NMMLLLCyLLN.
        .NLWWLwCyLKN.
        .NNNNNNNNNNN.
        QQOPOPOPOPOQP
        QQPOPOPOPOPQP
        QQQQQmmmQQQQP)");
}

Canvas Monitor() {
    return Thing(R"(
        OOOOOOOOOOOOON
        OPPPPPPPPPPOON
        OPONONONONOOON
        OOOOOOOOOOOOON
        OOOOONNNNOOOON
        OOOOONPPNOOOON
        OOOOONOONOOOON
        NNNNNNOONNNNNN
        ......ON......
        ....POOONN....)");
}

Canvas Till() {
    return Thing(R"(
        ....NNNNNN...
        ....NDEDDN...
        ....NNNNNN...
        .Wm...ON.....
        .WmQQQQQQQP..
        QmlQmOmOmQPP.
        QQQQOmOmOwPP.
        PPPPPPPPPPPOO
        POOOOOzOOOOON
        OOOOOOOOOOONN)");
}

Canvas DeskLamp() {
    return Thing(R"(
        ..CDDDCB..
        .CDDCCCBB.
        CCCCCCBBBA
        .zzWWzzy..
        ....yx....
        ....yx....
        ....yx....
        ..zyyxxx..)");
}

Canvas Globe() {
    return Thing(R"(
        ..LLLK..
        .LDDLLKy
        LDDCLDKx
        LLDLLCKx
        LLLDLKKx
        .KLCKKx.
        ..KKKx..
        ...yx...
        ..cbba..)");
}

Canvas Trophy() {
    return Thing(R"(
        y.zzzyx.x
        yzzWzyxxx
        y.zzyyx.x
        .yzzyyxx.
        ...zyx...
        ....y....
        ...zyx...
        ..bbbba..
        ..bmmla..
        ..aaaaa..)");
}

Canvas Television() {
    return Thing(R"(
        ....Q.....Q.......
        .....Q...Q........
        ......Q.Q.........
        POOOOOOOOOOOOOOOON
        ONNNNNNNNNNNNNOOON
        ONLMMLLLLLLLLNOQON
        ONLLLLLLLLLLKNOOON
        ONDDwDDDDKDDCNOQON
        ONDDmDDWDmDCCNOOON
        ONCCNCCCCNCCBNONON
        ONCCCCCCCCCBBNOOON
        ONNNNNNNNNNNNNONON
        NNNNNNNNNNNNNNNNN#)");
}

Canvas Dispenser() {
    return Thing(R"(
        ..LMMMLK..
        .LMWMLLLK.
        .LMWMLLLK.
        .KLLLLKKK.
        .LMmmmlLK.
        .LMWMLLLK.
        ..LMLLLK..
        ....LK....
        WWWWmmmmml
        WmmmmmmmlQ
        WmPPPPPPlQ
        WmPwOOKPlQ
        WmPOOOOPlQ
        WmQQQQQQlQ
        WmmmmmmmlQ
        WmllllllQQ
        WmmmmmmmlQ
        WmmmmmPmlQ
        WmmmmmPmlQ
        WmmmmmmmlQ
        llllllQQQP)");
}

// The dots between the blades and the cage are left empty, so whatever stands behind the fan shows
// through. The cage goes from Q to P towards the lower right, which shades it.
Canvas StandingFan() {
    return Thing(R"(
        ...QQQQQ...
        .QQ.HHH.QQ.
        .Q..HHG..Q.
        Q....G....P
        Q.HHmmlHG.P
        QHHGmllHHGP
        QHG.....GGP
        .Q.......P.
        .PP.....PP.
        ...PPPPP...
        .....m.....
        ....mml....
        ....mwl....
        .....m.....
        .....m.....
        .....m.....
        .....l.....
        ..mmmmmll..
        .mWmmmmllk.)");
}

Canvas AlmsBox(const Ramp& paint) {
    return Thing(R"(
        4444444443
        433####332
        4444444443
        2MWMMMMML1
        2WMMMMMML1
        2MMDCMtML1
        2DCtsLDCL1
        2LKDCyxKC1
        2222222221)",
                 paint);
}

Canvas Gecko() {
    return Thing("...k..k.... kkkkkkkk... kk.k..k.k.. .........kk");
}

Canvas Helmet(const Ramp& paint) {
    return Thing(R"(
        ..44433..
        .4W33332.
        443333322
        43NNNNN21
        43NLKNN21
        .2222211.)",
                 paint);
}

Canvas ShoppingBasket(const Ramp& plastic) {
    return Thing(R"(
        ...NNNNNN...
        ..N......N..
        444444444443
        411111111112
        444444444432
        .3131313121.
        .3333333221.
        .3131313121.
        .2222222211.)",
                 plastic);
}

Canvas Sparrow() {
    return Thing(".cb.... yq#bcb. .mmcbba ..mlba. ..x.x..");
}

// The necks stand three pixels apart, while the slots in the front show b and a every second
// pixel, so the two rows do not line up column by column.
Canvas BottleCrate(const Ramp& plastic) {
    return Thing(R"(
        ..z..z..z..z..z.
        ..c..c..c..c..c.
        4cba4ba4ba4ba4b3
        4444444444444443
        3333311111333322
        3333333333333322
        31b1b1b1b1b1b122
        31a1a1a1a1a1a122
        3333333333333322
        2222222222222211)",
                 plastic);
}

Canvas Cushion(const Ramp& cloth) {
    return Thing(R"(
        4.44444443.3
        443333333332
        .4333333332.
        .4333213332.
        .4333333332.
        333333333222
        2.22222221.1)",
                 cloth);
}

Canvas Bicycle(const Ramp& frame) {
    Canvas bicycle(44, 27);
    // The wheels fill the canvas exactly: the front hub at 34, 17 with a reach of 9 ends at column
    // 43 and row 26, the last of 44 by 27. Moving a hub outwards or enlarging a ring needs a
    // larger canvas.
    const Point rear{9, 17}, front{34, 17}, crank{20, 18}, saddle{15, 5}, stem{30, 4};
    for (Point hub : {rear, front}) {
        // Three lines through the hub make six spokes. They come before the rings, which then
        // cover their ends.
        bicycle.Line(hub - Point{7, 0}, hub + Point{7, 0}, Steel[1]);
        bicycle.Line(hub - Point{4, 6}, hub + Point{4, 6}, Steel[1]);
        bicycle.Line(hub - Point{-4, 6}, hub + Point{-4, 6}, Steel[1]);
        bicycle.Ring({hub.X - 8, hub.Y - 8, 17, 17}, Steel[3]);
        bicycle.Ring({hub.X - 9, hub.Y - 9, 19, 19}, Ink);
    }
    // The first item names std::pair so that the type of the list can be deduced; the plain braces
    // after it could not give it.
    for (auto [from, to] :
         {std::pair{rear, saddle}, {rear, crank}, {crank, saddle}, {saddle, stem}, {crank, stem}, {stem, front}}) {
        // The darker line goes one pixel lower and first, so the tube drawn over it keeps a shaded
        // underside.
        bicycle.Line(from + Point{0, 1}, to + Point{0, 1}, frame[0]);
        bicycle.Line(from, to, frame[2]);
    }
    bicycle.Blit(Flat(".ddcccb abbbaa. ..aa..."), {11, 1});
    // The upright P sits in the sixth column, and 25 + 5 is 30, the column of the stem. Move the
    // stem and this corner has to move with it.
    bicycle.Blit(Flat("aaaPPP... .....P... .....Pyzz ......xyz"), {25, 0});
    return bicycle;
}

} // namespace Dovi::Art::City::Indoors
