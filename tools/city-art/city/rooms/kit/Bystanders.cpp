/*
 * Draws people who sit or wait, as pictures with no link to any Room. Bust joins a head to a
 * torso, Pile adds a seat, lap or skirt below, and Inked outlines the joined figure once, so no
 * line cuts it at the waist. Heads come from BackOfHead or Face by the Head value, and the clothes
 * ramp colours whichever digits their sheets contain.
 */
#include "city/rooms/kit/Bystanders.h"

namespace Dovi::Art::City::Indoors {

namespace {

Canvas BackOfHead(Head head) {
    switch (head) {
    case Head::Hair:
        return Flat(R"(
            ....aaaa%a....
            ..aabbbaaa%%..
            .aabbaabaaa%%.
            .abbaaaaaaa%%.
            aabaaaaaaa%a%%
            aaaaaa%aaa%%%%
            aaa%aaaaa%%%%%
            qaa%aa%aa%%%%p
            qpa%%a%%%%%%po
            .p%%%%%%%%%%o.
            ..%%%%%%%%%%..
            ....pppooo....
            ....qpppoo....)");
    case Head::Cap:
        return Flat(R"(
            ...OOOOOONN...
            ..OOOOOONNNN..
            .ONNNNNNNNN##.
            .ONNNNNNNNN##.
            .NNNNNNNNN###.
            .N###########.
            .PQQPPPPPPOOO.
            qPQPPPPPPOOOOp
            qpPPPOPPOOOOpo
            .pOPOOOOOOOOo.
            ..pOOOOOOOOo..
            ....pppooo....
            ....qpppoo....)");
    // Leaves the switch for the sheet below it, which is painted in Blush whatever the clothes
    // are.
    case Head::Headscarf: break;
    }
    return Flat(R"(
        ....444433....
        ..4444433333..
        .444433333332.
        .443333333332.
        44333333333322
        43333333333322
        43333333333322
        33333333333222
        33333333333222
        .333333333222.
        .323333332222.
        43322222222322
        43333333333322
        33343333233222
        .333433323222.
        ...33333222...
        .....3322.....)",
                Blush);
}

/// With the eyes shut or lowered.
Canvas Face(Head head, const Ramp& clothes) {
    if (head == Head::Headscarf)
        return Flat(R"(
            ....444433....
            ..4444433333..
            .444433333332.
            .443mmmmmm332.
            443qqqqqqqp322
            43qqqqqqqqqp22
            43qqqqqqqqqp22
            33q%%qqqq%%p22
            33qtqqqqqqtp22
            333qqqooqqp222
            .333qqqqpp222.
            .433322222232.
            44333333333222
            .333433323222.
            ...33333222...)",
                    clothes);
    Canvas face = Flat(R"(
        ....aaaa%a....
        ..aabbbaaa%%..
        .aabbaabaaa%%.
        .abbaaaaaaa%%.
        aabaaaaaaa%a%%
        aaaqqaqqqqp%%%
        .aqqqqqqqqqp%.
        qpq%%qqqq%%ppo
        qpqqqqqqqqqppo
        .pqqqqooqqqpo.
        ..pqqqqqqqpo..
        ....pppooo....)");
    // The cap is laid over the top six rows of the bare head, so the face beneath is shared. The
    // hair sheet has no digits, and without a cap the clothes ramp goes unused.
    if (head == Head::Cap)
        face.Blit(Flat(R"(
            ...33333322...
            .344433333222.
            3443333zy33221
            3333333yx32211
            2yyyyyyyyyxxx1
            .############.)",
                       clothes),
                  {});
    return face;
}

Canvas Greyed(Canvas head) {
    // The lists pair up by position. Matching is by colour, so this must run on the head before it
    // is joined to a lap, whose shoes use the same letters a and b as the hair.
    head.Replace({WarmInk, Wood[0], Wood[1]}, {Stone[1], Stone[2], Stone[3]});
    return head;
}

Canvas Torso(const Ramp& clothes) {
    return Flat(R"(
        ...4443333332...
        .44433333333322.
        4433333333333222
        4323333333332122
        4323343333332122
        4323333323332122
        3323333323322121
        qp23333333222.po
        ..233333332221..
        ..222222222211..)",
                clothes);
}

Canvas Lap() {
    return Flat(R"(
        OOOOOONOOONN
        OPOOONOPOONN
        OOOONNOOOONN
        .OONN..OONN.
        .OONN..OONN.
        .qpp....qpp.
        baaa....baaa)");
}

Canvas Bust(const Canvas& head, const Ramp& clothes) {
    constexpr int Shoulders = 11;
    const Canvas torso = Torso(clothes);
    // The head's top always lies 11 rows above the torso, whatever its height. A head of 13 rows
    // gets its foot at 2, and the 17 row scarf at 6, hanging lower over the back. Both busts come
    // out 21 high.
    return With(torso, {{head, {torso.Width() / 2, head.Height() - Shoulders}}});
}

} // namespace

Canvas SeatedAway(Head head, const Ramp& clothes) {
    return Inked(Pile({Bust(BackOfHead(head), clothes), Flat("KKKKKKKKJJJJ .KKKKJKKJJJ.")}, 0));
}

Canvas NewspaperReader(const Ramp& clothes) {
    const Canvas paper = Thing(R"(
        WWWWWm......mmmmml
        WNNNNNNmlmmmPPPPml
        WWWWWWmmlmmmmmmmml
        WLLKWPPmlmPPPmPPml
        WLDCWWmmlmmmmmmmml
        qCCBWPPmlmPPmhhgmp
        qqWWWWmmlmmmmgggpp
        WPPPWPPmlmPPmmmmml
        WWWWWWmmlmmmmPPPml
        ..mmmmmllllllll...)");
    // The outlined reader is 18 by 30 and the paper 20 by 12. With its foot at (9, 22) the paper
    // covers rows 10 to 21, below the eyes at row 8, and widens the picture by one column on
    // either side.
    return With(Inked(Pile({Bust(Greyed(Face(Head::Hair, clothes)), clothes), Lap()}, 0)), {{paper, {9, 22}}});
}

Canvas DozingWoman(const Ramp& clothes) {
    const Canvas skirt = Flat(R"(
        bcbdcbcdbcba
        cdcbcdcbcbaa
        bcbdcbcdbcba
        cdcbcdcbcbaa
        bbbbbbbbbaaa
        ..qp....qp..
        .aaa....aaa.)");
    // Enamel is for the scarf alone; the clothes ramp reaches only the torso, and the skirt has
    // fixed colours.
    return Inked(Pile({Bust(Face(Head::Headscarf, Enamel), clothes), skirt}, 0));
}

Canvas Clerk(Head head, const Ramp& clothes) {
    const Canvas bust = Bust(Face(head, clothes), clothes);
    // Cutting four rows leaves 17 of the 21. The outline is added afterwards so that it also
    // closes the cut edge.
    return Inked(bust.Cropped({0, 0, bust.Width(), bust.Height() - 4}));
}

} // namespace Dovi::Art::City::Indoors
