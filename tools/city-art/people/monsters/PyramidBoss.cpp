/*
 * Paints the pyramid boss on one cel from back to front: rays about the head, arms, the bricked
 * body, the recruits beneath it, then the crown, with stars over that in recovery. Later layers
 * cover earlier ones, so the calls must keep their order. The phase picks the pose, the props and
 * one panel of each face strip. In recovery the body sinks three pixels and the recruits are cut
 * down by as many, so the load still rests on them.
 */
#include "common/Lettering.h"
#include "people/cel/Materials.h"
#include "people/cel/Strip.h"
#include "people/monsters/Trimmings.h"

namespace Dovi::Art::People {

namespace {

using namespace Materials;

/// Its sunglasses gleam, blaze, then slip down its face.
constexpr std::string_view Eyes = R"(
    .....................|.##...............##.|.....................
    .....................|..####.........####..|....#.#.......#.#....
    #####################|#####################|.....#.........#.....
    #JMJJJJJ#...#JMJJJJJ#|#uvwzzwv#...#uvwzzwv#|....#.#.......#.#....
    #MJJJKJJ#...#MJJJKJJ#|#vwzWWzw#...#vwzWWzw#|##########...........
    #JJJKJJJ#...#JJJKJJJ#|#uvwzzwv#...#uvwzzwv#|#JMJJ#JJ#############
    .#JKJJJ#.....#JKJJJ#.|.#uvvvu#.....#uvvvu#.|.#JJ#JJ#....#JMJJJJJ#
    ..#####.......#####..|..#####.......#####..|..#####......#######.)";

// Panels follow the order of `Phase`, whose value serves as the index. Each is 19 wide and laid at
// column 16, so its middle falls on column 25, as does that of the 21 wide eyes laid at 15.
constexpr std::string_view Grins = R"(
    #.................#|..###############..|...................
    .#################.|.#WW#WW#WWW#WW#WW#.|...................
    .#WW#WW#WWW#WW#zy#.|#uW#uuuuuuuuuuu#Wu#|....###....###.....
    ..#W#WW#WWW#WW#y#..|#uuuuuvvvvvvvuuuuu#|...#...####...##...
    ...#############...|.#W#WW#WWWWW#WW#W#.|...................
    ...................|..###############..|...................)";

/// The newest recruits, who carry everyone above them. `6` is a shirt.
constexpr std::string_view Recruit = R"(
    q.....p
    q.NNN.p
    6NNNNN5
    6q#q#p5
    .6qqp5.
    ..665..
    ..665..
    .JK.JJ.
    .J...J.)";

void DrawRecruits(Cel& cel, int drop) {
    const Ramp shirts[] = {SkyCloth, RoseCloth, Cream, LeafCloth, Orange};
    int x = 3;
    for (const Ramp& shirt : shirts) {
        Canvas recruit = Sheet(Recruit, Legend().With('5', shirt[2]).With('6', shirt[3]));
        // Cropping takes the drop off the feet, and stamping against the bottom edge then lowers
        // the head by the same amount: a drop of 3 leaves six of the nine rows.
        recruit = recruit.Cropped({0, 0, recruit.Width(), recruit.Height() - drop}).Outlined(Ink);
        cel.Stamp(recruit, {x, BossHeight - recruit.Height()});
        x += 9;
    }
}

void DrawArms(Cel& cel, Phase phase) {
    cel.Lay(Taper(ByPhase(phase, "M16 34 Q5 32 6 20 M36 34 Q47 32 46 20", "M16 36 L7 28 M36 34 Q48 30 44 16",
                          "M14 40 Q5 40 4 47 M38 40 Q47 40 48 47"),
                  5, 5),
            Navy, Thin);
    const Canvas banknotes = Sheet("AAA.AAA.. ADDAADCA. ADEDADCAA .ADECACDA .ADCCACA. ..AWWWA.. ..#WWl#.. ...###...");
    if (phase == Phase::Recovery)
        return;
    // Recovery has already returned, so its empty point only fills the third place. `Point` is
    // spelled out because a bare brace gives the template nothing to deduce.
    cel.Stamp(banknotes, ByPhase<Point>(phase, {41, 13}, {39, 9}, {}));
    if (phase == Phase::Anticipation)
        cel.Stamp(banknotes.FlippedX(), {2, 13});
    else
        cel.Lay("M13 22 L9 21 L3 14 L3 33 L9 27 L13 27", Linen, Small).Lay(Oval({0, 13, 7, 21}), Crimson, Small);
}

void DrawTiers(Cel& cel, Phase phase, int top) {
    const Shape body = Shape("M26 2 L51 46 L1 46").Moved(0, top);
    const Shape mortar = Stroke("M0 14 L52 14 M0 27 L52 27 M0 36 L52 36 M26 9 L26 14 M16 27 L16 30 M37 27 L37 36");
    cel.Lay(body, Brass, {.Shade = 0, .Light = 2})
        .Shade(Shape("M26 2 L52 46 L42 46").Moved(0, top))
        .Mark(Tone::Deep, mortar.Moved(0, top))
        .Print(Block({0, top + 37, BossWidth, 9}), Navy)
        .Print(Shape("M18 37 L32 37 L25 46").Moved(0, top), Linen);
    if (phase == Phase::Recovery)
        cel.Mark(Tone::Line, Stroke("M33 14 L30 18 L34 24 L32 28 L36 33 M12 28 L16 32 L13 36").Moved(0, top));
    cel.Stamp(Strip(Eyes)[int(phase)], {15, top + 19}).Stamp(Strip(Grins)[int(phase)], {16, top + 29});
    cel.Stamp(Sheet(".uuu. .uwu. ..u.. .uwu. uwwvu uwvvu uwvvu .uvu. ..u.."), {23, top + 37});
}

} // namespace

Canvas PyramidBoss(Phase phase) {
    constexpr int Crush = 3;
    const int drop = phase == Phase::Recovery ? Crush : 0, top = 6 + drop;
    Cel cel(BossWidth, BossHeight);
    if (phase != Phase::Recovery)
        cel.Fill(Stroke("M18 8 L14 4 M33 8 L37 4 M16 13 L12 12 M35 13 L38 12"), ByPhase(phase, Gold[2], Red[2], Clear));
    DrawArms(cel, phase);
    DrawTiers(cel, phase, top);
    DrawRecruits(cel, drop);
    const Canvas crown = Sheet("a...aa...a za.azya.ax zzazyyxayx zyyyvvyyxx azyyyyyxxa .aaaaaaaa.");
    // Upright, `top` is 6 and the crown sits at row 5 on the peak. In recovery it lies ten columns
    // further right and at row 13, knocked askew.
    cel.Stamp(crown, phase == Phase::Recovery ? Point{31, 13} : Point{21, top - 1});
    if (phase == Phase::Recovery)
        DrawDaze(cel, {{11, 12}, {19, 4}, {30, 3}});
    return cel.Picture();
}

} // namespace Dovi::Art::People
