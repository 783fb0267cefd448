/*
 * Draws a walking slot machine in one of three poses chosen by the phase. Limbs go down first,
 * then the cabinet over their inner ends, then the die and the effects of the phase. The limbs
 * stand at fixed heights while the cabinet is placed by its top, so a lower cabinet looks like
 * sagging knees. Reels and jaws are strips with one panel per phase, picked by the phase's numeric
 * value.
 */
#include "common/Lettering.h"
#include "people/cel/Materials.h"
#include "people/cel/Strip.h"
#include "people/monsters/Trimmings.h"

namespace Dovi::Art::People {

namespace {

using namespace Materials;

/// The reels are its eyes: spinning, then two glaring sevens, then crossed out.
constexpr std::string_view Reels = R"(
    uuuuuuuuuuuuuuuuuuuuuuuu|uuuuuuuuuuuuuuuuuuuuuuuu|uuuuuuuuuuuuuuuuuuuuuuuu
    u##lllluullyyluullll##lu|u##zzzzuuzzzzzuuzzzz##zu|uQQQQQQuuQQQQQuuQQQQQQQu
    um###mmuumyzzyuumm###mmu|uz###zzuuvvvvvuuzz###zzu|ulllllluullllluulllllllu
    umWv###uuWWyyWuu###vWWmu|uvvv###uuWWWvvuu###vvvzu|ulNllNluulllBluulNlllNlu
    uWvvvWWuuWWWWWuuWvvvWWWu|uWWWvvWuuWWvvWuuWWWWvvWu|ullNNlluullBBluullNlNllu
    uWv#vWWuuWsWsWuuWv#vWWWu|uWWvvWWuuWvvWWuuWWWvvWWu|ullNNlluulBllBuulllNlllu
    umvvvmmuumsssmuumvvvmmmu|uzvvzzzuuzvvzzuuzzvvzzzu|ulNllNluuwwlwwuullNlNllu
    ulllllluullslluulllllllu|uyvvyyyuuyyyyyuuyyvvyyyu|uQQQQQQuuvvQvvuuQNQQQNQu
    uuuuuuuuuuuuuuuuuuuuuuuu|uuuuuuuuuuuuuuuuuuuuuuuu|uuuuuuuuuuuuuuuuuuuuuuuu)";

// Panels follow the same order as the reels: clenched teeth, wide open, then slack with the tongue
// out. The ten rows start at top + 32 and end at top + 41, just above the brass strip at top + 43.
constexpr std::string_view Jaws = R"(
    ##..................##|.####################.|......................
    #W##################W#|#WWW#WWW#WWWW#WWW#WWW#|.....############.....
    .#WWW#WWW#WW#WWW#WWW#.|#WW###WW##WW##WW###WW#|...##WW#WW##WW#WW##...
    .##W###W##WW##W###W##.|#W#uuu#W#uuuu#W#uuu#W#|..####ssss##########..
    ..#uuuu#uu##uu#uuuu#..|##uuuuuuuuuuuuuuuuuu##|..###stsss#########...
    ...##W#uW#uu#Wu#W##...|#uuuuuvvvvvvvvuuuuuuu#|.....stsrs............
    .....############.....|#uuuvvwwwwwwvvvvuuuuu#|.....stsrs............
    ......................|#W#uvW#wwwWW#vv#Wuu#W#|.....sssss............
    ......................|#WW#WWW#WWWWWW#WWW#WW#|......rrr.............
    ......................|.####################.|......................)";

void DrawLimbs(Cel& cel, Phase phase) {
    // The lever swings from raised, to pulled down, to halfway back. Adding 4 aims the rod at the
    // centre of the knob, which is 8 wide and covers its end.
    const Point knob = ByPhase<Point>(phase, {43, 6}, {44, 42}, {44, 26});
    cel.Lay(Taper({39, 38}, {knob.X + 4, knob.Y + 4}, 4, 4), Steel, Thin)
        .Lay(Oval({knob.X, knob.Y, 8, 8}), Crimson, Small);
    cel.Lay(Taper("M18 50 L16 58 M32 50 L34 58", 5, 5), Steel, Thin);
    cel.Lay("M9 62 Q9 56 20 56 L20 62 M30 62 L30 56 Q41 56 41 62", Violet, Thin);
    cel.Lay(Taper(ByPhase(phase, "M12 36 Q3 34 5 22", "M12 36 L5 33", "M12 40 Q5 42 5 50"), 4, 4), Steel, Thin);
}

void DrawCabinet(Cel& cel, Phase phase, int top) {
    // Laid before the body, which hides the root of each horn.
    const Shape horn = Shape("M15 11 Q7 10 6 0 Q12 5 19 5").Moved(0, top);
    cel.Lay(horn | horn.Mirrored(25), Cream, Small);
    cel.Lay(Shape("M10 14 Q10 4 25 4 Q41 4 41 14 L42 47 L9 47").Moved(0, top), Crimson, {.Shade = 3, .Light = 1});
    cel.Lay(Shape("M12 15 Q12 6 25 6 Q38 6 38 15").Moved(0, top), Violet, Flat);
    cel.Stamp(Text("SLOT", phase == Phase::Recovery ? Stone[2] : Gold[2]), {18, top + 9});
    cel.Lay(Block({9, top + 15, 31, 15}), Brass, Thin);
    // Nine bulbs in each row, from x 11 to 35, above and below the reels, which fill top + 18 to
    // top + 26. They go dull in recovery, like the sign.
    for (int x = 11; x < 38; x += 3)
        cel.Fill(Block({x, top + 16, 1, 1}) | Block({x, top + 28, 1, 1}), phase == Phase::Recovery ? Gold[0] : White);
    cel.Stamp(Strip(Reels)[int(phase)], {12, top + 18});
    cel.Lay(Block({8, top + 43, 35, 5}), Brass, Thin);
    cel.Stamp(Strip(Jaws)[int(phase)], {13, top + 32});
}

} // namespace

Canvas GamblingBoss(Phase phase) {
    Cel cel(BossWidth, BossHeight);
    DrawLimbs(cel, phase);
    // The body ends at top + 47, so its foot is at y 50, 53 or 57. The legs run from 50 to 58,
    // which leaves them almost hidden in recovery.
    DrawCabinet(cel, phase, ByPhase(phase, 3, 6, 10));
    // Follows the left arm, whose hand ends at y 22, 33 and 50; in recovery the die lies just
    // below it, as if dropped.
    const Point die = ByPhase<Point>(phase, {0, 15}, {0, 27}, {0, 52});
    cel.Stamp(Sheet(".#######. #WWWWWWl# #WvWWWvl# #WWWWWWl# #WWWvWWl# #WWWWWWl# #WvWWWvl# #lllllll# .#######."), die);
    // The first coin overlaps the open jaws, which start at (13,38) in this phase, and the others
    // spill down to the left.
    if (phase == Phase::Active)
        DrawCoins(cel, {{15, 44}, {7, 41}, {0, 45}, {9, 49}, {1, 54}});
    if (phase == Phase::Recovery)
        DrawDaze(cel, {{13, 4}, {23, 1}, {32, 5}});
    return cel.Picture();
}

} // namespace Dovi::Art::People
