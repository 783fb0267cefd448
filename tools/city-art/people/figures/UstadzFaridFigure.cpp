/*
 * Draws a half-length bearded man in a cap, with prayer beads in one hand and the other hand laid
 * on his chest, and returns the finished picture. Clothes, arms and head are laid in turn on one
 * Cel, so later pieces cover the joins of earlier ones. In both arms the hand goes between the
 * upper sleeve and the forearm sleeve, which then hides the wrist. The head comes last because its
 * beard hangs over the collar.
 */
#include "people/figures/Anatomy.h"
#include "people/figures/Figures.h"

namespace Dovi::Art::People {

namespace {

using namespace Materials;

// The lids mirror each other but the irises do not: both eyes hold the run W1W##11W in the same
// order, so they look the same way. Mirroring one half of the map would make him squint.
Face SereneFace() {
    return {.Skin = TanSkin,
            .Outline = "M42 26 L42 52 Q44 64 54 70 Q63 76 69 75 Q76 73 82 65 Q87 58 87 48 L87 26 Q64 8 42 26",
            .Eyes = R"(
                .............|............
                ....ppppp....|..ppppp.....
                ..pp######...|.######pp...
                ..#########..|#########...
                .##4111111#..|.4111111##..
                o#4W1W##11W..|.W1W##11W4#o
                p.oW223322W..|.W223322Wo.p
                .p.pppppppp..|.pppppppp.p.
                .............|............
                ....pppp.....|...pppp.....)",
            .Mouth = R"(
                .................
                .................
                ..nn.........nn..
                ...nnnnnnnnnnn...
                ....onWWWWWno....
                .....pnnnnnp.....
                ......p666p......)",
            .Brows = R"(
                .....PPPP....|...PPPP.....
                ...P#######P.|P#######P...
                .P###########|##########P.
                P###o........|.......o###P
                ##...........|..........##)",
            .BrowColor = Stone[1],
            .Lines = "M58 34 Q67 32 77 34 M63 57 L60 60 M74 57 L76 60"};
}

void DrawKoko(Cel& cel) {
    DrawNeck(cel, TanSkin);
    // The tile is 5 wide and 4 high with matching spacing, so the diamonds form an unbroken chain.
    // The two strips are one tile wide and ten pixels apart, exactly two tiles, so both show the
    // same part of the pattern.
    cel.Lay("M52 82 Q42 88 29 92 Q30 124 34 146 L31 190 L99 190 L96 146 Q100 124 100 92 Q88 88 77 82", Linen,
            {.Shade = 9})
        .Folds("M44 154 Q46 166 43 178 M84 152 Q82 164 86 178")
        .Print((Block({60, 90, 5, 90}) | Block({70, 90, 5, 90})) & Repeat("..#.. .#.#. #...# .#.#.", {5, 4}), Brass)
        .Crease("M64 92 L64 176 M68 92 L68 176");
    cel.Lay("M53 77 Q65 86 76 77 L79 85 Q65 96 50 85", Linen, Thin);
    cel.Lay("M77 80 Q88 85 98 89 Q95 130 97 168 L79 170 Q81 120 77 80", LeafCloth, {.Shade = 3})
        .Folds("M85 90 Q88 110 86 134 M91 110 Q91 130 92 150")
        .Print(Block({70, 156, 30, 2}) | Block({70, 161, 30, 3}), Saffron);
    // Eight fringe threads from x 81 to 95, one pixel wide with one pixel between them, hanging
    // from the end of the shoulder cloth.
    for (int x = 81; x < 96; x += 2)
        cel.Fill(Block({x, 169, 1, 4}), Gold[0]);
}

void DrawBeadsArm(Cel& cel) {
    // Top left corners of the beads: six down the left side of the loop, then five down the right,
    // closing towards the tassel. Steps of about 4 with beads 5 wide make neighbours touch, as at
    // y 140 and 144.
    constexpr Point Beads[] = {{86, 132}, {84, 136}, {83, 140}, {83, 144}, {84, 148}, {86, 152},
                               {96, 140}, {96, 144}, {95, 148}, {93, 152}, {90, 154}};
    cel.Lay("M98 91 Q108 95 111 112 Q118 136 116 148 L98 148 Q95 118 98 91", Linen, {.Shade = 6});
    DrawHand(cel, TanSkin, {.Wrist = {101, 134}, .Towards = {90, 124}, .Fingers = Curled, .ThumbOut = 7});
    cel.Lay("M107 128 Q117 138 117 148 Q114 157 106 155 Q98 148 96 140", Linen).Folds("M106 140 Q108 146 112 149");
    for (Point bead : Beads)
        cel.Lay(Oval({bead.X, bead.Y, 5, 5}), Leather, Thin);
    cel.Lay("M91 158 L94 158 L96 168 L89 168", Saffron, Thin);
}

void DrawHeartArm(Cel& cel) {
    cel.Lay("M31 91 Q21 95 19 112 Q12 134 14 146 L33 146 Q37 118 31 91", Linen).Folds("M31 110 Q26 116 24 128");
    DrawHand(cel, TanSkin,
             {.Wrist = {48, 126}, .Towards = {64, 114}, .Fingers = {9, 10, 9, 7}, .Spread = 0.15f, .ThumbSide = -1});
    cel.Lay("M41 121 Q24 130 14 142 Q13 155 25 155 Q40 148 51 135", Linen)
        .Folds("M22 140 Q24 146 30 148 M34 132 Q36 138 40 141");
    // The trim runs between the middles of the cuff's short edges: (43,119) and (38,123) average
    // to about (41,121). Move it along with the cuff.
    cel.Lay("M43 119 L53 133 L48 137 L38 123", Linen, Thin).Print(Taper("M41 121 L50 135", 2, 2), Brass);
}

void DrawHead(Cel& cel) {
    // Kept in a variable because the face and the later mouth must come from the same description.
    const Face face = SereneFace();
    cel.SetOrigin(BareHeadOrigin);
    cel.Lay("M38 30 Q37 56 50 66 L80 60 Q90 50 90 30", Steel, Flat);
    DrawFace(cel, face);
    DrawEar(cel, TanSkin);
    const Shape beard = "M43 50 Q42 66 51 75 Q56 86 67 90 Q78 86 82 74 Q88 64 87 52 Q84 62 79 65 Q76 59 68 60 "
                        "Q60 59 57 66 Q48 63 46 50";
    // The cut-out leaves room for the mouth. With the outline off, the Deep mark supplies a lower
    // contour: it takes beard pixels whose neighbour one row down is outside the beard, except
    // within x 50 to 84 and y 50 to 65, around the mouth.
    cel.Lay(beard - "M60 64 Q67 66 75 64 Q74 70 68 70 Q61 70 60 64", GreyHair,
            {.Shade = 2, .Light = 1, .Outlined = false})
        .Mark(Tone::Deep, beard - beard.Moved(0, -1) - Block({50, 50, 35, 16}))
        .Shade(Sliver("M59 62 Q63 63 66 62 M69 62 Q73 63 77 62 M50 67 Q52 73 55 76 M58 73 Q59 80 62 83 M67 75 L67 86 "
                      "M75 73 Q75 79 72 83",
                      2))
        .Light(Stroke("M54 69 L57 75 M63 73 L64 81 M71 73 L70 80"));
    // Comes after the beard so that the hair cannot cover the lips.
    DrawMouth(cel, face);
    cel.Lay("M38 30 L48 30 Q48 40 46 52 L43 52 L42 45 L38 45", Steel,
            {.Shade = 0, .Light = 0, .Cast = 0, .Outlined = false})
        .Light(Stroke("M44 38 L44 48 M40 37 L40 42"));
    // Covers the top of the hair and temples, so it goes last. The repeat keeps two columns out of
    // three, which turns the brass line along the rim into dashes.
    cel.Lay("M37 35 L40 12 Q62 4 87 10 L91 33 Q66 26 37 35", BlackHair, {.Shade = 9, .Light = 1})
        .Crease("M41 14 Q64 17 86 12")
        .Light(Sliver("M44 18 L42 30 M48 19 L47 26", 2))
        .Print(Stroke("M38 31 Q66 22 90 29") & Repeat("##. ##.", {3, 2}), Brass);
}

} // namespace

Canvas UstadzFaridFigure() {
    Cel cel(FigureWidth, FigureHeight);
    DrawKoko(cel);
    DrawBeadsArm(cel);
    DrawHeartArm(cel);
    DrawHead(cel);
    return cel.Picture();
}

} // namespace Dovi::Art::People
