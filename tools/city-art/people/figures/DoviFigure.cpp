/*
 * Paints a figure with a satchel and a notebook, from back to front on one Cel. Clothes come
 * first, then the arm at the satchel's strap, the arm with the notebook, and the head. Both arm
 * routines lay the prop before the hand, so that the fingers close over it. DrawHead sets an
 * origin that nothing here sets back, so it has to run after the parts placed without one.
 */
#include "people/figures/Anatomy.h"
#include "people/figures/Figures.h"

namespace Dovi::Art::People {

namespace {

using namespace Materials;

// The near eye is thirteen columns wide and stamped at x 49, so it ends at 61, clear of the nose
// sheet that starts at 66.
Face EagerFace() {
    return {.Skin = FairSkin,
            .Outline = "M42 28 L42 52 Q44 64 54 70 Q63 76 69 75 Q76 73 82 65 Q87 58 87 48 L87 28 Q64 8 42 28",
            .Eyes = R"(
                ....ppppp....|..ppppp.....
                ...#######...|.#######....
                .###########.|##########..
                ##441111114#.|.41111114##.
                #4WW1WW#11W..|.W1WW#11W4#.
                .4WW1WW#11W..|.W1WW#11WW..
                .pWW21##12W..|.W21##12WW..
                ..WW233332W..|.W233332Wp..
                ...pp2222p...|..p2222pp...)",
            .Mouth = R"(
                ................
                ..o..........o..
                ..nn........nn..
                ...nnnnnnnnnn...
                ....nWWWWWWn....
                .....nu66un.....
                ......nnnn......
                ................
                .......pp.......)",
            .Brows = R"(
                .............|...........
                ....######o..|.o#####....
                ..##########.|#########..
                .##o.........|.......o##.)",
            .Rosy = true};
}

void DrawClothes(Cel& cel) {
    cel.Lay("M52 77 L77 77 L82 90 L47 90", TealCloth).Mark(Tone::Deep, Block({40, 70, 50, 30}));
    DrawNeck(cel, FairSkin);
    cel.Lay("M44 87 L53 83 Q56 93 65 93 Q73 92 76 83 L84 87 L94 120 L92 190 L38 190 L34 120", Cream)
        .Crease("M53 87 Q57 96 65 96 Q72 95 76 87")
        .Folds("M60 150 Q68 156 77 153 M57 163 Q66 170 78 166");
    const Shape panel = "M53 80 Q42 87 30 91 Q30 120 35 140 Q34 160 30 190 L53 190 Q57 140 54 110 Q51 94 53 80";
    cel.Lay(panel, TealCloth, {.Shade = 2, .Cast = 4}).Folds("M38 150 Q41 162 38 176 M47 146 Q49 158 46 168");
    // The shirt is centred on 65, one to the right of Spine, as its lower corners at 38 and 92
    // show. The jacket is mirrored there too, which takes column 53 to 76.
    cel.Lay(panel.Mirrored(Spine + 1), TealCloth, {.Shade = 8}).Folds("M88 156 Q87 166 90 176");
    const Shape collar = "M54 76 Q47 80 42 90 L46 100 L50 96 L56 101 Q52 88 54 76";
    cel.Lay(collar, TealCloth, {.Shade = 1, .Light = 3}).Lay(collar.Mirrored(Spine + 1), TealCloth, Thin);
    // A 4 by 4 oval is a square without its corners: their centres lie 0.75 radii off on both
    // axes, a length of 1.06, just over the limit of 1.
    for (int y : {140, 156, 171})
        cel.Lay(Oval({49, y, 4, 4}), Cream, Flat);
}

void DrawSatchelArm(Cel& cel) {
    cel.Lay("M34 89 L41 86 Q60 126 100 162 L96 168 Q52 130 34 89", Leather, Thin);
    cel.Lay("M84 164 Q98 157 113 160 Q117 172 115 190 L84 190", Leather)
        .Crease("M86 168 Q99 161 113 164")
        .Lay(Block({96, 168, 8, 10}), Brass, Thin);
    // The bare arm goes under the sleeve. Its lower end at (20, 146) meets the Elbow given to the
    // hand below, (21, 146), so upper arm and forearm join up.
    cel.Lay(Taper("M24 120 L20 146", 16, 14), FairSkin);
    cel.Lay("M32 90 Q22 92 18 106 L12 127 Q22 134 34 132 Q38 110 32 90", TealCloth)
        .Folds("M33 110 Q28 112 24 120 M22 100 Q26 102 29 108");
    cel.Lay("M12 123 Q23 130 35 128 L34 135 Q21 137 11 130", TealCloth, {.Shade = 2, .Light = 3});

    // The strap passes through (55, 115), the point this hand aims at. Curled puts the fingertips
    // 13 to 14.5 pixels from the wrist, against 17 to 20 for the default fingers, so the hand
    // closes around the strap.
    DrawHand(cel, FairSkin,
             {.Wrist = {43, 126},
              .Towards = {55, 115},
              .Fingers = Curled,
              .ThumbSide = -1,
              .ThumbOut = 7,
              .Elbow = Vec2{21, 146}});
}

void DrawNotebookArm(Cel& cel) {
    cel.Lay(Taper("M105 120 L108 149", 17, 16), FairSkin);
    cel.Lay("M97 90 Q107 92 111 106 L117 127 Q108 134 96 132 Q92 110 97 90", TealCloth, {.Shade = 6});
    cel.Lay("M117 123 Q106 130 95 128 L96 135 Q108 137 118 130", TealCloth);
    // The pages stand three pixels to the right of the cover that is laid next, so a strip of them
    // stays visible along that edge.
    cel.Lay("M75 106 L102 110 L97 150 L70 146", Cream, Thin);
    cel.Lay("M72 107 L99 112 L94 151 L67 146", Orange, {.Shade = 2})
        .Mark(Tone::Deep, Taper("M74 108 L69 146", 3, 3))
        .Print("M79 115 L94 118 L93 128 L78 125", Cream)
        .Crease("M81 119 L91 121 M81 122 L87 123");

    DrawHand(cel, FairSkin, {.Wrist = {95, 144}, .Towards = {80, 136}, .Elbow = Vec2{108, 150}});
}

void DrawHead(Cel& cel) {
    cel.SetOrigin(BareHeadOrigin);
    // The mass of hair behind the head, wholly inside the shade block, so that it stays darker
    // than the locks in front.
    cel.Lay("M38 40 Q38 60 47 68 L49 64 L54 70 L80 62 Q90 56 90 40", BrownHair, Flat).Shade(Block({30, 30, 70, 50}));
    DrawFace(cel, EagerFace());
    DrawEar(cel, FairSkin);
    // The front locks come after face and ear, so skin shows between their points.
    cel.Lay("M38 47 Q33 42 34 33 L28 34 Q33 28 35 22 L30 19 Q38 18 42 13 Q50 6 60 8 Q59 2 67 0 Q64 4 67 8 Q73 3 81 5 "
            "Q77 6 76 9 Q87 12 91 20 L97 22 L93 26 Q95 35 92 42 L88 51 Q87 42 85 34 Q84 37 81 39 Q81 33 77 27 "
            "Q76 35 67 40 Q70 34 67 27 Q64 33 56 36 Q58 32 57 28 Q53 34 48 37 Q47 46 45 54 L42 45",
            BrownHair, {.Shade = 5, .Light = 1})
        .Shade("M34 36 L42 28 L42 33 L52 25 L52 29 L60 22 L62 26 L69 21 L72 26 L78 21 L84 28 L94 26 L94 54 L34 54")
        .Light(Sliver("M40 24 Q43 18 48 15 M46 23 Q49 17 55 14 M54 20 Q56 16 60 13 M64 19 L65 13 M73 19 Q72 15 70 13 "
                      "M81 21 Q79 17 76 15",
                      3))
        .Crease("M57 29 Q58 23 61 19 M67 27 Q68 22 67 17 M77 27 Q77 22 75 18 M85 34 Q85 28 83 24 M42 42 Q41 34 45 28");
}

} // namespace

Canvas DoviFigure() {
    Cel cel(FigureWidth, FigureHeight);
    DrawClothes(cel);
    DrawSatchelArm(cel);
    DrawNotebookArm(cel);
    DrawHead(cel);
    return cel.Picture();
}

} // namespace Dovi::Art::People
