/*
 * Paints a figure in a hooded top, from back to front on one Cel. The back of the hood goes down
 * first, then neck, shirt, body and the two sides of the hood, so that the neck sits inside it.
 * The arms follow, and the head comes last: it sets a drawing origin that nothing here sets back,
 * so parts added after it would shift as well.
 */
#include "people/figures/Anatomy.h"
#include "people/figures/Figures.h"

namespace Dovi::Art::People {

namespace {

using namespace Materials;

// The blank top row counts, so the lids start at y 44 of the head's own coordinates, and the last
// two of the eleven rows put the bags under the eyes at y 52 and 53. The brows climb towards the
// nose: inner ends in the second row, outer ends in the fifth.
Face TiredFace() {
    return {.Skin = FairSkin,
            .Outline = "M42 28 L42 52 Q45 63 54 70 Q63 77 69 76 Q75 74 81 65 Q86 58 87 48 L87 28 Q64 8 42 28",
            .Eyes = R"(
                .............|............
                .....ppppp...|.ppppp......
                ...pp######..|######pp....
                ..##########.|#########...
                .##4111111#..|.4111111###.
                ##4W1W##11W..|.W1W##11W4#.
                ..WW21##12W..|.W21##12WW..
                ..pW223322W..|.W223322Wp..
                ..ppppppppp..|.ppppppppp..
                ...poooopp...|..ppoooop...
                ....pppp.....|....ppp.....)",
            .Mouth = R"(
                ..............
                ..............
                ..............
                ......nnnnn...
                ....nn.....no.
                ..............
                .......ppp....)",
            .Brows = R"(
                .............|............
                ..........o##|##o.........
                .......o#####|#####o......
                ..o#######o..|..o######o..
                .###o........|........o##.)",
            .BrowColor = BlackHair[1]};
}

void DrawHoodie(Cel& cel) {
    cel.Lay("M50 66 Q34 70 31 88 L64 100 L98 88 Q95 70 80 66", Fleece).Mark(Tone::Deep, Oval({42, 68, 46, 30}));
    DrawNeck(cel, FairSkin);
    cel.Lay("M52 87 Q64 98 77 87 L76 106 L54 106", Cream, Flat);
    cel.Lay("M44 88 L27 97 Q28 130 31 150 L28 190 L101 190 L98 150 Q101 130 102 97 L86 88 L65 101", Fleece,
            {.Shade = 10})
        .Folds("M36 120 Q42 134 54 140 M92 122 Q88 134 78 141", 4);
    cel.Lay("M47 72 Q34 74 30 89 Q38 104 66 108 L66 100 Q50 92 47 72", Fleece, {.Shade = 3, .Cast = 4})
        .Folds("M39 82 Q43 96 58 102");
    // This side reaches left to x 63 and the other one right to 66, so they overlap at the front
    // with this one on top.
    cel.Lay("M82 72 Q95 74 99 89 Q92 103 63 108 L63 101 Q79 92 82 72", Fleece, {.Cast = 4})
        .Folds("M90 82 Q86 95 73 102");
    cel.Lay(Taper("M56 104 Q53 116 55 130 M74 103 Q77 112 75 123", 3.4f, 3.4f), Cream,
            {.Shade = 0, .Light = 0, .Cast = 2});
    // Each tip starts a pixel above the end of its cord, at y 129 for 130 and 122 for 123, so no
    // gap shows.
    cel.Lay(Block({53, 129, 4, 6}) | Block({73, 122, 4, 6}), Steel, Thin);
}

void DrawArms(Cel& cel) {
    const Shape sleeve = "M30 94 Q20 99 18 116 Q12 138 14 150 Q20 166 42 172 L48 154 Q38 150 34 143 Q37 116 30 94";
    const char* folds = "M33 142 Q26 140 20 144 M35 149 Q29 151 25 157 M31 114 Q26 120 24 130";
    cel.Lay(sleeve, Fleece).Folds(folds);
    // Mirroring about 64 takes column 18 to 109. Only a Shape can be mirrored, so the folds become
    // a stroke first and are marked directly.
    cel.Lay(sleeve.Mirrored(Spine), Fleece, {.Shade = 7}).Mark(Tone::Deep, Stroke(folds).Mirrored(Spine));
    // The sleeves run up to this pocket, so the hands count as inside it and are not drawn.
    cel.Lay("M50 148 L79 148 Q80 162 90 172 L90 190 L39 190 L39 172 Q49 162 50 148", Fleece, {.Shade = 3})
        .Crease("M53 150 Q52 164 42 175 M75 150 Q76 164 86 175");
    cel.Lay("M57 141 L69 139 L70 149 L58 149", Linen, Thin).Print(Taper("M60 143 L67 142", 2, 2), Crimson);
}

void DrawHead(Cel& cel) {
    cel.SetOrigin(BareHeadOrigin);
    // This hair lies behind the face, while the locks laid after DrawEar fall over forehead and
    // ear. The shade block spans x 30 to 99 and y 30 to 79, which takes in the whole shape.
    cel.Lay("M36 40 Q35 56 38 66 L42 62 L46 72 L50 66 L82 68 L86 62 L90 65 Q93 52 92 40", BlackHair, Flat)
        .Shade(Block({30, 30, 70, 50}));
    DrawFace(cel, TiredFace());
    DrawEar(cel, FairSkin);
    cel.Lay("M39 47 L33 52 Q34 45 33 39 L29 40 Q33 33 34 26 Q37 14 48 11 L44 6 Q52 6 56 9 Q66 5 76 9 L84 7 L82 12 "
            "Q93 17 94 32 L98 40 L94 39 Q95 47 92 55 L89 49 L87 55 Q87 44 84 36 L81 41 Q77 36 76 30 Q74 35 71 37 "
            "L68 48 Q63 40 63 29 Q60 35 55 38 L54 32 Q51 38 48 42 Q47 50 46 57 L42 46",
            BlackHair, {.Shade = 5, .Light = 1})
        .Shade("M32 38 L41 29 L43 34 L51 25 L54 29 L62 23 L67 30 L74 23 L80 29 L95 27 L95 58 L32 58")
        .Light(Sliver(
            "M39 27 Q41 20 46 16 M46 24 Q48 18 53 15 M55 22 L58 15 M66 23 L65 14 M74 21 Q73 17 71 14 M82 23 L78 16", 3))
        .Crease("M54 32 Q53 26 56 22 M63 29 L62 19 M76 30 Q77 25 76 21 M84 36 Q85 30 84 26 M41 44 Q40 36 43 31 M68 40 "
                "L69 30");
}

} // namespace

Canvas DimasFigure() {
    Cel cel(FigureWidth, FigureHeight);
    DrawHoodie(cel);
    DrawArms(cel);
    DrawHead(cel);
    return cel.Picture();
}

} // namespace Dovi::Art::People
