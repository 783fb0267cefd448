/*
 * Draws a half-length woman in a headscarf with a clipboard and a raised pen, and returns the
 * finished picture. One Cel passes through the steps, and later layers cover earlier ones, so the
 * order of the calls decides what lies in front. Paths in different functions are fitted to each
 * other by hand, so moving a wrist or the jaw means moving the pieces laid around it.
 */
#include "people/figures/Anatomy.h"
#include "people/figures/Figures.h"

namespace Dovi::Art::People {

namespace {

using namespace Materials;

// The right brow starts one row above the left, which makes the look alert. The jaw passes through
// (55,70) and (69,75), as does the scarf opening in DrawHead, so change both together.
Face AlertFace() {
    return {.Skin = FairSkin,
            .Outline = "M42 28 L43 52 Q45 64 55 70 Q63 76 69 75 Q76 73 82 65 Q87 58 87 48 L87 28 Q64 8 42 28",
            .Eyes = R"(
                ....######...|..######.....
                #..#########.|.#########.#.
                .###1111114#.|#41111114##..
                ##4W1WW#114..|.W1WW#11W4##.
                .#WW1WW#11W..|.W1WW#11WW#..
                .4WW11##11W..|.W11##11WW...
                .pWW22##22W..|.W22##22WW...
                ..oW233332W..|.W233332Wo...
                ...po2222op..|..o2222op....)",
            .Mouth = R"(
                ................
                ...o........o...
                ...on......no...
                .....nnnnnn.....
                ......6666......
                ................
                .......pp.......)",
            .Brows = R"(
                .............|....o###...
                ....o####o...|.o###o.o#..
                ..###o..o###.|##o......#.
                .#o..........|...........)",
            .Rosy = true};
}

void DrawClothes(Cel& cel) {
    cel.Lay("M38 160 L92 160 L98 190 L32 190", Navy).Folds("M50 168 L47 180 M78 168 L81 180");
    cel.Lay("M33 92 L96 92 Q97 120 90 142 L94 167 Q66 174 36 167 L40 142 Q32 120 33 92", Cream)
        .Crease("M66 120 L66 170");
    const Shape vest = "M35 90 L52 90 Q58 120 62 132 L61 165 Q48 168 36 162 L40 140 Q38 118 35 90";
    cel.Lay(vest, SkyCloth, {.Shade = 2}).Crease("M43 150 L55 151 L55 160 L43 159 L43 150 M43 153 L55 154");
    cel.Lay(vest.Mirrored(Spine + 1), SkyCloth, {.Shade = 7});
    // The straps end at y 140, one row inside the card that starts at y 139, so the card hides
    // their ends.
    cel.Lay(Taper("M57 112 L63 140 M73 112 L66 140", 3, 3), Orange, Flat);
    cel.Lay(Block({58, 139, 13, 17}), Linen, Thin)
        .Print(Block({58, 140, 13, 3}), Orange)
        .Mark(Tone::Deep, Block({62, 145, 5, 5}));
}

void DrawClipboardArm(Cel& cel) {
    cel.Lay("M95 91 Q105 94 108 110 Q114 134 113 150 L96 150 Q92 120 95 91", Cream, {.Shade = 6});
    cel.Lay("M78 108 L111 104 L115 150 L82 154", Leather, Thin);
    cel.Lay("M81 112 L109 109 L112 147 L84 150", Linen, {.Shade = 1, .Light = 0, .Cast = 1, .Outlined = false})
        .Crease("M92 119 L106 118 M92 125 L104 124 M93 131 L107 130 M93 137 L101 136");
    // Ticks stand beside the first two written lines, at y 119 and 125; the lines at 131 and 137
    // stay open.
    cel.Fill(Stroke("M85 119 L86 121 L89 117 M85 125 L87 127 L90 123"), Leaf[1]);
    cel.Lay("M87 105 L91 104 L92 101 L97 100 L98 103 L102 103 L103 111 L88 113", Steel, Thin);
    cel.Lay("M113 142 Q118 156 109 161 Q102 162 97 158 L101 146", Cream).Folds("M105 150 L103 158");
    DrawHand(cel, FairSkin, {.Wrist = {100, 153}, .Towards = {84, 145}, .Fingers = {6, 7, 6, 4}, .ThumbOut = 7});
}

void DrawHead(Cel& cel) {
    // Used twice: it clips the band under the scarf, then cuts the hole in the scarf.
    const Shape opening = "M68 23 Q50 27 45 46 Q44 62 55 70 Q63 76 69 75 Q78 72 83 63 Q88 54 87 44 Q83 28 68 23";
    DrawFace(cel, AlertFace());
    cel.Lay(opening & "M40 20 L92 20 L92 36 Q68 26 40 37", Cream, {.Shade = 0, .Light = 0, .Cast = 2});
    // The upper edge dips to y 76 at its middle, just below the chin at y 75, so the drape leaves
    // the face uncovered.
    cel.Lay("M44 68 Q42 82 30 91 Q34 103 48 111 Q60 118 67 126 Q88 112 100 92 Q88 84 86 68 Q66 84 44 68", RoseCloth,
            {.Cast = 4})
        .Folds("M38 94 Q52 108 72 110 M47 84 Q58 99 80 98 M70 118 Q84 108 92 94", 4)
        .Light(Sliver("M40 90 Q50 102 62 104", 2));
    const Shape scarf = "M65 10 Q40 10 36 38 Q34 58 42 73 Q50 90 70 91 Q84 88 88 73 Q95 58 93 38 Q89 10 65 10";
    // Cutting out the shrunk opening lets the cloth overlap the rim of the face and leaves no gap.
    // The first shade falls where the point 5 right and 3 down lies outside the scarf, which is
    // its right and lower rim.
    cel.Lay(scarf - opening.Shrunk(), RoseCloth, {.Shade = 0, .Light = 0, .Cast = 2})
        .Shade(scarf - scarf.Moved(-5, -3))
        .Shade("M44 60 Q54 80 70 80 Q82 76 88 58 L70 70")
        .Light(Sliver("M40 38 Q43 17 62 14", 4))
        .Folds("M66 19 Q45 24 41 48 M40 58 Q46 80 64 86 M72 19 Q86 25 90 42 M70 85 Q80 82 86 72", 2);
    cel.Lay(Oval({80, 84, 7, 7}), Brass, Thin);
}

void DrawPenArm(Cel& cel) {
    cel.Lay("M33 91 Q23 95 21 110 Q15 132 16 146 L34 146 Q38 118 33 91", Cream).Folds("M33 112 Q28 118 26 128");
    // Laid before the hand so that the curled fingers close over the pen. The brass starts at y
    // 99, inside the navy that runs on to y 97, and at the same width of 3.4, so the join shows no
    // step.
    cel.Lay(Taper("M43 122 L39 97", 4, 3.4f), Navy, Thin).Lay(Taper("M39 99 L38 95", 3.4f, 3), Brass, Flat);
    DrawHand(cel, FairSkin,
             {.Wrist = {35, 124}, .Towards = {43, 112}, .Fingers = Curled, .ThumbSide = -1, .ThumbOut = 6});
    cel.Lay("M28 124 Q17 136 15 146 Q17 156 27 154 Q37 146 41 132", Cream)
        .Folds("M22 140 Q24 146 29 148 M33 134 L30 142");
    cel.Lay("M29 121 L42 129 L39 135 L26 127", Cream, Thin);
}

} // namespace

Canvas NayaFigure() {
    Cel cel(FigureWidth, FigureHeight);
    DrawClothes(cel);
    DrawClipboardArm(cel);
    // The drape reaches y 126 and would cover the hand around the pen if the head came after
    // DrawPenArm.
    DrawHead(cel);
    DrawPenArm(cel);
    return cel.Picture();
}

} // namespace Dovi::Art::People
