/*
 * Draws a half-length young man with one hand on his hip and a phone held up in the other, and
 * returns the finished picture. Shirt, arms and head are laid on one Cel from back to front. Skin
 * goes under the sleeves, and the batik is printed right after each patterned piece of cloth,
 * before anything else is laid. The Cel also carries a drawing origin from one function to the
 * next, which ties the arms and head to their order.
 */
#include "people/figures/Anatomy.h"
#include "people/figures/Figures.h"

namespace Dovi::Art::People {

namespace {

using namespace Materials;

// The smile is lopsided: its right corner climbs to the top row of the map while the left stays
// two rows lower. The right brow also starts a row above the left.
Face CockyFace() {
    return {.Skin = TanSkin,
            .Outline = "M42 26 L42 52 Q43 62 50 68 L64 76 Q69 77 73 75 L83 64 Q87 56 87 48 L87 26 Q64 6 42 26",
            .Eyes = R"(
                .............|............
                ...pppppp....|..pppppp....
                .#########...|..#######...
                ############.|.##########.
                .#4411111144.|#4111111W##.
                ..WW1W##11W..|.W1W##11WW..
                ..WW21##12W..|.W21##12WW..
                ...W233332p..|.p233332Wp..
                ....pppppp...|..pppppp....)",
            .Mouth = R"(
                ...............no
                ...........nnnn..
                .onnnnnnnnnWWWn..
                ..nWWWWWWWWWWn...
                ...nn444444nn....
                .....nnnnnn......
                .................
                .......ppp.......)",
            .Brows = R"(
                .............|....#####...
                ..#####......|..#########.
                ##########o..|#####o...o##
                #o..#########|##o.........
                .........o###|............)",
            .BrowColor = BlackHair[1],
            .Lines = "M76 59 Q78 60 78 63"};
}

/// Kawung: four palm-fruit petals round a dot.
void PrintBatik(Cel& cel) {
    // Both prints need the same spacing, or the saffron dots drift off the petals. In one motif
    // the dots fall on the orange at columns 1 and 5, and in the gap at column 3 of the middle
    // row.
    constexpr Point Spacing{14, 9};
    cel.Print(Repeat("##...## ###.### .##.##. ....... .##.##. ###.### ##...##", Spacing), Orange)
        .Print(Repeat("....... .#...#. ....... ...#...... ....... .#...#.", Spacing), Saffron);
}

void DrawShirt(Cel& cel) {
    // The inside of the collar at the back of the neck. The block covers the whole piece, so it is
    // dark throughout, and the neck and shirt front then go over it.
    cel.Lay("M52 76 L77 76 L82 90 L47 90", Brick).Mark(Tone::Deep, Block({40, 70, 50, 30}));
    DrawNeck(cel, TanSkin);
    cel.Lay("M53 81 Q42 87 28 90 Q30 124 37 146 L34 190 L96 190 L93 146 Q100 124 101 92 Q88 88 76 81 L66 103", Brick,
            {.Shade = 9});
    PrintBatik(cel);
    cel.Folds("M40 150 Q50 158 60 157 M72 162 Q82 160 90 152");
    cel.Lay("M63 100 L69 100 L70 190 L63 190", Brick, {.Shade = 1, .Light = 1, .Cast = 1});
    // Buttons sit at y 110, 126, 142 and so on down to the picture's edge, so a taller figure gets
    // more of them.
    for (int y = 110; y < FigureHeight; y += 16)
        cel.Fill(Block({65, y, 2, 2}), Gold[2]);
    const Shape collar = "M54 75 Q47 80 43 89 L52 103 L58 97 L66 104 Q56 90 54 75";
    cel.Lay(collar, Brick, {.Shade = 1, .Light = 3}).Lay(collar.Mirrored(Spine + 1), Brick, Thin);
}

void DrawHipArm(Cel& cel) {
    // The two tapers meet at the elbow (11,138) with the same width of 15, and joining them into
    // one shape avoids an outline across the joint. The sleeve laid next reaches y 131 and hides
    // the upper end.
    cel.Lay(Taper("M22 114 L11 138", 18, 15) | Taper("M11 138 Q18 150 31 159", 15, 10), TanSkin,
            {.Shade = 3, .Light = 1})
        .Crease("M18 137 L14 138");
    cel.Lay("M31 89 Q20 91 15 104 L7 121 Q15 130 28 131 Q38 112 31 89", Brick);
    PrintBatik(cel);
    cel.Print(Taper("M7 119 Q16 127 29 128", 3, 3), Saffron);
    DrawHand(cel, TanSkin, {.Wrist = {31, 159}, .Towards = {46, 166}, .ThumbSide = -1, .ThumbOut = 6});
    cel.Lay("M29 150 L33 153 L27 163 L23 160", Brass, Thin);
}

void DrawPhoneArm(Cel& cel) {
    cel.Lay(Taper("M108 120 L110 148", 18, 16), TanSkin);
    cel.Lay("M99 91 Q112 93 116 107 L121 127 Q110 134 97 132 Q93 110 99 91", Brick, {.Shade = 6});
    PrintBatik(cel);
    // Moves what follows 3 left and 9 down, so the forearm's start at (113,141) lands at
    // (110,150), by the end of the upper arm. The shift is still set on return; DrawHead sets its
    // own origin first.
    cel.SetOrigin({-3, 9});
    cel.Lay(Taper("M113 141 Q107 132 102 122", 16, 10) | Taper("M102 121 L101 110", 11, 19), TanSkin,
            {.Shade = 2, .Light = 1});
    cel.Lay("M94 82 L111 84 L108 116 L91 114", Steel, Thin);
    cel.Fill("M96 85 L109 87 L106 112 L93 110", Teal[0])
        .Fill(Stroke("M95 107 L98 101 L100 104 L105 92 M102 93 L105 91 L106 95"), Leaf[4]);
    cel.Lay(Taper("M94 119 Q89 114 91 106", 8, 5), TanSkin, Thin);
    // Fingertips wrap the phone's right edge. They start at y 100, 104 and 108 and are 5 high, so
    // neighbours overlap by a row. Integer division gives x 106, 106 and 105, following the slant
    // of the case.
    for (int finger = 0; finger < 3; ++finger)
        cel.Lay(Oval({106 - finger / 2, 100 + 4 * finger, 8, 5}), TanSkin, Flat);
}

void DrawHead(Cel& cel) {
    cel.SetOrigin(BareHeadOrigin);
    cel.Lay("M39 40 Q40 58 50 66 L80 60 Q89 52 89 36", BlackHair, Flat);
    DrawFace(cel, CockyFace());
    DrawEar(cel, TanSkin);
    cel.Lay("M38 46 Q34 32 39 22 L50 22 Q50 32 47 38 L46 53 L43 52 L42 45 M85 24 L90 22 Q92 34 88 44 L86 36", BlackHair,
            Flat)
        .Mark(Tone::Base, Block({30, 30, 20, 30}))
        .Light(Stroke("M39 36 L40 41 M42 34 L43 41 M45 36 L44 47"));
    // Adjacent literals are joined with nothing between them, so the space ending each piece
    // matters: without it, 90 and 10 would read as 9010.
    cel.Lay("M37 29 Q35 20 40 15 L37 12 Q43 12 47 9 L47 4 Q52 7 57 6 L61 1 Q64 5 70 4 L78 0 Q77 4 84 5 L94 3 Q91 8 90 "
            "10 "
            "L98 11 Q94 21 87 29 Q82 27 78 27 Q79 32 74 36 Q75 30 71 27 Q58 25 48 30 Q42 27 37 29",
            BlackHair, {.Shade = 5, .Light = 1, .Cast = 2})
        .Light(Sliver("M42 22 Q45 15 52 12 M51 22 Q54 13 62 9 M60 21 Q64 12 74 8 M70 20 Q75 13 85 10", 3))
        .Crease("M48 27 Q50 17 57 11 M57 25 Q60 15 68 9 M67 25 Q70 16 80 9 M77 25 Q81 17 89 13");
}

} // namespace

Canvas RakaFigure() {
    Cel cel(FigureWidth, FigureHeight);
    DrawShirt(cel);
    // Sets no origin of its own, so it has to run before DrawPhoneArm leaves one behind.
    DrawHipArm(cel);
    DrawPhoneArm(cel);
    DrawHead(cel);
    return cel.Picture();
}

} // namespace Dovi::Art::People
