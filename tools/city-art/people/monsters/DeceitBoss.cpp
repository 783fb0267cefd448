/*
 * Draws a hooded seller in one of three poses chosen by the phase. In anticipation he wears his
 * mask and holds up scales and a sign, in the active phase he tears the mask away and reaches out,
 * and in recovery he slumps behind a cracked mask. The head position is picked first, and hood,
 * lining and worn mask are placed from it. Sleeves, cloak and props have their own coordinates for
 * each phase, so a change of pose touches several of these lists.
 */
#include "common/Lettering.h"
#include "people/cel/Materials.h"
#include "people/cel/Strip.h"
#include "people/monsters/Trimmings.h"

namespace Dovi::Art::People {

namespace {

using namespace Materials;

/// A seller's beaming mask: worn, torn aside, then cracked.
constexpr std::string_view Masks = R"(
    ....aaaaaaaa....|...aaaaaa...|....aaaa.aaa....
    ..aazzyyyyyxaa..|.aazzyyyxaa.|..aazzyyayyxaa..
    .azyyWWyyWWyyxa.|azyWWyyWWyxa|.azyyWWyaWWyyxa.
    .ayWWWWWWWWWmxa.|aWWWWWWWWWla|.ayWWWWaWWWWmxa.
    aWWWWWWWWWWWmmla|aW##WWW##mla|aWWWWWWaWWWWmmla
    aWW###WWWW###mla|a#WW#W#WW#la|aWW#W#WWaW#W#mla
    aW#WWW#WW#WWm#la|atWWWWWWWtla|aWWW#WWWaWW#mmla
    aWWWWWWWWWWWmmla|aW#WWWWW#mla|aWW#W#WaWW#W#mla
    aWttWWWWlWWWttla|aWWvvvvvmmla|aWWWWWWalWWWmmla
    aWWuWWWWWWWWumla|.aWWvvvWmla.|aWWWWWWWaWWWmmla
    .aWWuuuuuuuumla.|..aaWWWmaa..|.aWWWWuuuuWmmla.
    .aWWWuWWWWummla.|....aaaa....|.aWWWuWWaWummla.
    ..aWWWvvvvmmla..|............|..aWWWWa.ammla..
    ...aaWWWmmlaa...|............|...aaWWa.alaa...
    .....aaaaaa.....|............|.....aa..aa.....)";

// Used in the active phase alone, stamped over the dark opening of the hood.
constexpr std::string_view TrueFace = R"(
    E............E
    EEE........EEE
    .EzEE....EEzE.
    ..EE#E..E#EE..
    ..............
    W............W
    WW.W..WW..W.WW
    .WWWWWWWWWWWW.
    ..W.WW..WW.W..
    ..............
    ...W..ww..W...
    ....WWwvWW....
    ......wv......
    .....w..v.....)";

void DrawCloak(Cel& cel, Phase phase, Point head) {
    const char* cloak =
        ByPhase(phase, "M22 20 Q12 30 14 46 L10 60 L18 56 L22 62 L28 57 L34 62 L38 56 L48 60 Q42 46 44 34 Q42 22 34 20",
                "M18 24 Q14 34 18 46 L16 58 L24 55 L30 62 L34 55 L43 60 L43 52 L52 52 L47 44 L52 38 Q44 24 32 20",
                "M20 32 Q12 42 12 52 L6 62 L18 59 L24 62 L30 59 L36 62 L41 59 L50 62 Q44 52 43 42 Q40 32 34 30");
    // The hem is cloth whose point 4 rows down lies outside the cloak, so it is a band 4 high
    // along the lower edge. Limiting it to y 48 and below keeps brass off undersides higher up.
    const Shape cloth = cloak, hem = (cloth - cloth.Moved(0, -4)) & Block({0, 48, BossWidth, 14});
    cel.Lay(cloth, Violet, {.Shade = 5, .Light = 1}).Folds("M21 44 L19 54 M37 44 L39 54", 2).Print(hem, Brass);
    // What it really sells hangs hidden in the lining.
    const Shape lining = Shape("M12 28 L19 58 L6 58").Moved(head.X, head.Y / 2) & cloth.Shrunk();
    // The lining sinks half as far as the head: head heights of 1, 5 and 14 give 0, 2 and 7 by
    // integer division. The goods stamped next use the same half, so they stay on it.
    cel.Lay(lining, Crimson, Flat).Shade(lining.Moved(3, 0)).Print(lining - lining.Shrunk(), Brass);
    cel.Stamp(Sheet("..e.. .ddc. dmkcb dkmcb .cbb.").Outlined(Ink), {head.X + 9, head.Y / 2 + 44});
    cel.Lay(Shape("M1 18 L22 18 L12 33").Moved(head.X, head.Y), TealCloth, Small);
    cel.Lay(Shape("M1 16 Q0 5 9 2 Q16 -1 27 1 Q22 3 22 6 Q26 14 23 22 Q12 30 1 22").Moved(head.X, head.Y), Violet,
            Small);
    cel.Fill(Oval({head.X + 2, head.Y + 6, 18, 19}), Ink);
    cel.Stamp(Sheet(".aa. azya ayxa .aa."), head + Point{10, 26});
}

/// One pan is weighted, so the beam never hangs level.
void DrawScales(Cel& cel, Point grip) {
    // Everything here is relative to grip, so the scales move as one piece. The beam ends at
    // heights 9 and 4, and the strings and pans keep that difference of 5, with the pans at 16 and
    // 11. Tilting the beam means moving those too.
    cel.Fill(Stroke("M9 2 L9 6 M3 9 L1 16 M3 9 L5 16 M15 5 L13 11 M15 5 L17 11").Moved(grip.X, grip.Y), Gold[2]);
    cel.Lay(Taper("M3 9 L16 4", 3.4f, 3.4f).Moved(grip.X, grip.Y), Brass, Flat);
    const Canvas pan = Sheet("aaaaaaa azzyyxa .ayxxa. ..aaa..");
    cel.Stamp(pan, grip + Point{0, 16})
        .Stamp(pan, grip + Point{12, 11})
        .Stamp(Sheet(".N. OPN OON"), grip + Point{2, 13});
    cel.Lay(Oval({grip.X + 6, grip.Y - 2, 7, 6}), LeafCloth, Thin)
        .Mark(Tone::Deep, Stroke("M8 0 L8 2 M10 0 L10 2").Moved(grip.X, grip.Y));
}

} // namespace

Canvas DeceitBoss(Phase phase) {
    Cel cel(BossWidth, BossHeight);
    // The type is spelled out because a template cannot deduce it from braced lists.
    const Point head = ByPhase<Point>(phase, {17, 1}, {11, 5}, {15, 14});
    DrawCloak(cel, phase, head);
    cel.Lay(Taper(ByPhase(phase, "M19 32 Q11 34 10 27", "M22 36 L12 40", "M18 42 L11 47"), 7, 8), Violet, Small);
    cel.Lay(Taper(ByPhase(phase, "M39 30 Q46 34 44 40", "M36 31 Q45 28 45 20", "M38 42 Q42 46 41 52"), 7, 8), Violet,
            Small);

    // The panel is picked by the phase's numeric value, so the panels must stay in the order of
    // the Phase values.
    const Canvas mask = Strip(Masks)[int(phase)];
    // The mask now sits at a fixed place beside the head, under the hand at the end of the raised
    // sleeve at (45,20). Returning early leaves out the scales and the sign.
    if (phase == Phase::Active) {
        cel.Stamp(Sheet(TrueFace), head + Point{4, 9})
            .Stamp(mask, {39, 4})
            .Lay(Oval({42, 14, 7, 6}), LeafCloth, Thin)
            .Crease("M44 15 L44 17 M46 15 L46 17");
        cel.Lay(Taper("M11 39 Q4 32 1 37 M10 41 Q3 39 1 44 M11 43 Q5 45 4 50", 5, 2.6f), LeafCloth, Thin);
        return cel.Picture();
    }
    cel.Stamp(mask, head + Point{3, 8});
    // The empty middle point is never used, since the active phase has already returned.
    DrawScales(cel, ByPhase<Point>(phase, {0, 21}, {}, {0, 42}));
    if (phase == Phase::Recovery)
        DrawDaze(cel, {{12, 10}, {21, 5}, {32, 7}});
    else
        cel.Lay(Block({39, 41, 12, 9}), Cream, Flat).Stamp(Text("??", Red[1]), {41, 43});
    return cel.Picture();
}

} // namespace Dovi::Art::People
