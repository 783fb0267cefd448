#include "people/figures/Anatomy.h"
#include "people/figures/Figures.h"

namespace Dovi::Art::People {

namespace {

using namespace Materials;

/// Bu Siti's cousin, who lets rooms by the receipt: level eyes over her glasses, and a mouth that waits.
Face ExactingFace() {
    return {.Skin = FairSkin,
            .Outline = "M41 28 L41 54 Q43 67 53 73 Q61 78 69 77 Q79 75 85 67 Q90 58 89 48 L88 28 Q64 8 41 28",
            .Eyes = R"(
                .............|............
                ...ppppppp...|.ppppppp....
                ..#########..|#########...
                .##4111111#..|.4111111##..
                ##4W1W##11W..|.W1W##11W4#.
                .pWW21##12W..|.W21##12WWp.
                ..pW233332W..|.W233332Wp..
                ...pppppppp..|.pppppppp...
                ....poooop...|..poooop....)",
            .Mouth = R"(
                ................
                ................
                ..o..........o..
                ..onnnnnnnnnno..
                ...o55555555o...
                ....pppppppp....
                ................
                .......ppp......)",
            .Brows = R"(
                .............|............
                .............|............
                ..o########o.|.o#######o..
                .####o.......|.......o###.
                .#...........|...........#)",
            .BrowColor = GreyHair[0],
            .Lines = "M61 57 Q56 60 55 66 M75 57 Q79 60 80 65 M47 50 Q50 52 54 51 M77 51 Q80 52 83 50"};
}

void DrawKebaya(Cel& cel) {
    cel.Lay("M30 86 Q40 80 52 79 L76 79 Q88 80 100 86 Q106 120 102 150 L107 190 L22 190 L27 150 Q23 120 30 86",
            RoseCloth, {.Shade = 8})
        .Folds("M36 96 Q34 104 36 112 M94 96 Q96 104 94 112 M38 120 Q42 136 52 146 M92 120 Q88 136 78 146", 4);
    DrawNeck(cel, FairSkin);
    // A lace-edged collar, closed with the brooch she never goes out without.
    cel.Lay("M47 82 L64 110 L81 82 L88 86 L66 120 L62 120 L40 86", Cream, Thin)
        .Print(Repeat("#.", {2, 3}) & Stroke("M43 87 L63 118 M85 87 L65 118"), Linen);
    cel.Lay(Oval({58, 110, 12, 10}), Brass, Thin).Print(Oval({61, 113, 6, 4}), Violet);
    // The house book, its corner under her arm.
    cel.Lay("M92 132 L122 126 L126 170 L96 176", Leather, {.Shade = 3}).Print(Block({96, 134, 26, 2}), Crimson);
}

void DrawHead(Cel& cel) {
    cel.SetOrigin(BareHeadOrigin);
    // The knot of hair at the back of her head, pinned.
    cel.Lay(Oval({24, 14, 24, 22}), GreyHair, {.Shade = 5, .Light = 2})
        .Crease("M28 20 Q36 26 44 22 M27 28 Q36 34 45 30")
        .Fill(Stroke("M30 16 L44 36"), Gold[1]);
    DrawFace(cel, ExactingFace());
    DrawEar(cel, FairSkin);
    cel.Lay("M40 50 Q34 38 36 28 Q40 13 56 9 Q70 6 82 12 Q93 19 92 34 L90 44 Q88 32 82 27 Q75 22 66 23 "
            "Q57 22 50 28 Q45 34 44 44 L42 52",
            GreyHair, {.Shade = 5, .Light = 1})
        .Shade("M36 30 L44 24 L52 21 L40 52 L34 52")
        .Light(Sliver("M44 20 Q52 12 64 11 M70 12 Q80 13 86 20", 2))
        .Crease("M50 26 Q58 16 70 14 M56 24 Q64 18 74 17 M80 24 Q86 28 89 36 M45 34 Q44 28 48 22");
    // Strands of the black she had, combed back with the grey.
    cel.Print(Stroke("M52 24 Q60 16 72 15 M60 22 Q68 19 78 19"), BlackHair);
    // Reading glasses, low on the nose.
    const Shape rims = Stroke("M45 44 Q45 38 53 38 Q61 38 61 44 Q61 50 53 50 Q45 50 45 44 "
                              "M70 44 Q70 38 77 38 Q84 38 84 44 Q84 50 77 50 Q70 50 70 44 "
                              "M61 43 Q65 41 70 43 M45 43 L40 41");
    cel.Fill(rims, Wood[0]).Fill(Stroke("M48 40 L51 40 M73 40 L75 40"), White);
}

} // namespace

Canvas BuTiniFigure() {
    Cel cel(FigureWidth, FigureHeight);
    DrawKebaya(cel);
    DrawHead(cel);
    return cel.Picture();
}

} // namespace Dovi::Art::People
