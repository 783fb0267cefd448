/*
 * Paints a figure in a headscarf who holds a glass on a saucer, by laying shapes over one another
 * on a single Cel. The call order in BuSitiFigure is therefore the depth order: clothes, head,
 * then the two arms in front. The scarf wraps the whole head and neck, so no neck, ear or hair is
 * drawn, and the head does without the origin that bare heads use.
 */
#include "people/figures/Anatomy.h"
#include "people/figures/Figures.h"

namespace Dovi::Art::People {

namespace {

using namespace Materials;

// DrawFace stamps the sheets at fixed places, so blank rows and columns position the features. The
// mouth sheet starts at y 62, which puts the mark in its ninth row at y 70.
Face MotherlyFace() {
    return {.Skin = FairSkin,
            .Outline = "M41 28 L41 54 Q43 68 54 73 Q62 77 69 77 Q79 75 85 67 Q90 58 89 48 L88 28 Q64 8 41 28",
            .Eyes = R"(
                ....ppppp....|..ppppp......
                ...p.....p...|.p.....p.....
                ...#######...|.#######.....
                .###111111#..|#4111111##...
                ##4W1WW#11W..|.W1WW#11W4##.
                .pWW11##11W..|.W11##11WWp..
                p.oW233332W..|.W233332Wo.p.
                ...pppppppp..|.pppppppp....
                ..p..........|.........p...)",
            .Mouth = R"(
                .o.............o.
                .on...........no.
                ...nnnnnnnnnnn...
                ...5WWWWWWWWW5...
                ....5uuuuuuu5....
                .....5u666u5.....
                ......55555......
                .................
                .......ppp.......)",
            .Brows = R"(
                .............|............
                ....o####o...|..o####o....
                ..o########o.|.########o..
                .##o.........|........o##.
                .#...........|..........#.)",
            .BrowColor = Wood[0],
            .Lines = "M62 58 Q58 60 57 64 M74 58 Q77 60 78 63",
            .Rosy = true};
}

void PrintBlossoms(Cel& cel) {
    constexpr Point Spacing{12, 8};
    // Both motifs share one spacing, so the Brick dot at (1, 1) of its tile falls into the hollow
    // of the Cream ring. The grid belongs to the canvas and not to the garment, so the flowers on
    // dress and sleeves stay in step.
    cel.Print(Repeat(".#. #.# .#.", Spacing), Cream).Print(Repeat("... .#.", Spacing), Brick);
}

void DrawClothes(Cel& cel) {
    cel.Lay("M28 93 L101 93 Q106 130 102 150 L107 190 L22 190 L27 150 Q23 130 28 93", Saffron, {.Shade = 8});
    PrintBlossoms(cel);
    cel.Lay("M43 104 L88 104 Q90 134 99 148 L102 190 L28 190 L31 148 Q41 134 43 104", Cream, {.Shade = 7})
        .Folds("M40 156 Q38 166 39 178 M88 156 Q91 166 90 178 M50 132 Q64 140 82 132");
    cel.Lay("M29 146 Q64 153 101 146 L101 152 Q64 159 29 152", Brick, Thin);
    cel.Lay("M52 162 L79 162 L78 190 L53 190", Cream, Thin).Print(Block({52, 164, 28, 2}), Brick);
}

void DrawHead(Cel& cel) {
    const Shape opening = "M67 27 Q48 28 44 47 Q42 66 54 73 Q62 77 69 77 Q80 74 85 66 Q90 56 88 45 Q84 28 67 27";
    const Shape scarf = "M65 11 Q38 11 34 40 Q32 60 37 75 Q33 86 24 94 Q30 112 48 120 Q66 128 84 120 Q100 112 106 94 "
                        "Q96 86 93 75 Q98 58 96 40 Q91 11 65 11";
    DrawFace(cel, MotherlyFace());
    // Shrinking the opening makes the scarf lap one pixel over the face, which matters at the
    // chin, where both outlines follow the same curve. The hem pattern takes pixels that are still
    // inside the scarf three rows further down but outside it six rows down: a band three rows
    // high, limited to y 96 and below.
    cel.Lay(scarf - opening.Shrunk(), LeafCloth, {.Shade = 0, .Light = 0, .Cast = 3})
        .Shade(scarf - scarf.Moved(-6, -2))
        .Shade("M42 62 Q50 84 70 85 Q86 80 92 58 L70 70")
        .Light(Sliver("M38 38 Q41 18 62 15 M30 94 Q36 88 39 83", 4))
        .Folds("M39 72 Q46 94 68 96 M36 92 Q46 108 62 110 M74 95 Q86 90 91 76 M72 110 Q88 106 95 92", 4)
        .Print((scarf.Moved(0, -3) - scarf.Moved(0, -6)) & Block({0, 96, FigureWidth, 40}) & Repeat("##. ##.", {3, 2}),
               Saffron);
    const Shape peak = "M67 20 Q44 21 40 48 L44 52 Q48 30 67 30 Q84 30 88 50 L92 46 Q88 21 67 20";
    cel.Lay(peak, LeafCloth, {.Shade = 1, .Light = 3, .Cast = 2});
    cel.Lay(Oval({63, 81, 10, 10}), Brass, Thin).Print(Oval({66, 84, 4, 4}), Crimson);
}

void DrawTeaArm(Cel& cel) {
    cel.Lay("M103 97 Q113 104 115 120 Q120 138 117 150 Q110 160 98 156 L98 112", Saffron, {.Shade = 6});
    PrintBlossoms(cel);
    cel.Folds("M100 136 Q106 134 112 138");
    // This hand points left, so ThumbSide 1 turns the thumb up; the other hand points right and
    // needs -1 for the same.
    DrawHand(cel, FairSkin, {.Wrist = {101, 143}, .Towards = {84, 140}, .ThumbOut = 5});
    // The cuff goes over the wrist to hide where hand and sleeve meet. Saucer and glass follow, so
    // that they stand in front of the hand.
    cel.Lay("M103 135 L109 137 L107 152 L101 150", Saffron, Thin);
    cel.Lay(Oval({77, 131, 28, 7}), Linen, Thin);
    // The drink starts at y 117, five pixels below the rim at 112.
    cel.Lay("M83 112 L99 112 L97 134 L85 134", Linen, Thin)
        .Print(Block({83, 117, 16, 15}), Orange)
        .Fill(Stroke("M86 115 L87 128"), White);
    cel.Fill(Stroke("M88 109 Q85 105 89 102 M94 109 Q97 104 93 101 Q91 99 93 96"), Plaster[3]);
}

void DrawWelcomingArm(Cel& cel) {
    cel.Lay("M27 97 Q17 104 15 120 Q10 138 12 150 Q20 162 42 158 L44 142 L33 139 L33 112", Saffron);
    PrintBlossoms(cel);
    cel.Folds("M33 139 Q25 137 19 142 M30 118 Q25 122 23 130");
    DrawHand(cel, FairSkin, {.Wrist = {45, 149}, .Towards = {62, 144}, .ThumbSide = -1, .ThumbOut = 7});
    cel.Lay("M40 141 L45 141 L47 157 L42 158", Brass, Thin);
}

} // namespace

Canvas BuSitiFigure() {
    Cel cel(FigureWidth, FigureHeight);
    DrawClothes(cel);
    DrawHead(cel);
    DrawTeaArm(cel);
    DrawWelcomingArm(cel);
    return cel.Picture();
}

} // namespace Dovi::Art::People
