/*
 * Draws a phone with a fanged face that holds out banknotes in one claw and a ball and chain in
 * the other. The layers run from back to front on one Cel: smoke and bills, arms, phone, face,
 * then loose coins. Much of the body is written as a left half and mirrored about the middle
 * column, while details that should differ between the sides are placed by hand. It has one pose.
 */
#include "common/Lettering.h"
#include "people/cel/Materials.h"
#include "people/cel/Strip.h"
#include "people/monsters/Trimmings.h"

namespace Dovi::Art::People {

namespace {

using namespace Materials;

// Middle is half of Width and the axis for the mirrored parts. The phone is drawn around it by
// hand, from x 41 to 91, so it does not follow if Middle changes.
constexpr int Width = 132, Height = 98, Middle = 66;

constexpr std::string_view Percent = R"(
    zzz....zz
    z.z...zz.
    zzz..zz..
    ....zz...
    ...zz....
    ..zz..zzz
    .zz...z.z
    zz....zzz)";

/// The bills it will send, already coiling behind it.
void DrawBills(Cel& cel) {
    // The path begins and ends at x 66, on the mirror axis, so the two halves join without a seam.
    const Shape smoke = "M66 96 L14 96 Q2 92 8 82 Q0 70 12 64 Q6 48 22 44 Q20 26 38 26 Q44 14 66 16";
    cel.Lay(smoke | smoke.Mirrored(Middle), Violet, {.Shade = 3, .Light = 2})
        .Shade(Oval({22, 26, 88, 76}))
        .Mark(Tone::Deep, Oval({32, 34, 68, 66}));
    const Shape billows = Sliver("M13 64 Q22 60 28 68 M22 44 Q30 42 33 50 M9 82 Q14 78 19 81 M27 34 Q32 28 38 30", 2);
    cel.Light(billows | billows.Mirrored(Middle));
    // Shared by the paper strip and its print, so the red follows the same curve. The test keeps
    // three diagonals out of five: on row 84, x 44 gives 128 % 5 = 3 and stays cream, while x 46
    // gives 0 and turns red.
    const char* coils = "M44 84 Q24 96 16 82 Q12 74 20 70 M88 84 Q106 98 118 84 Q122 78 116 72";
    cel.Lay(Taper(coils, 10, 8), Cream, Small)
        .Print(Stroke(coils) & Shape::Where([](int x, int y) { return (x + y) % 5 < 3; }), Crimson);
}

void DrawClaw(Cel& cel, const Shape& arm, const Shape& claw) {
    // Darkening every fourth column makes the arm look ribbed. The claw is laid afterwards and
    // covers the arm's end.
    cel.Lay(arm, Steel, Small).Mark(Tone::Deep, Shape::Where([](int x, int) { return x % 4 == 0; }));
    cel.Lay(claw, Crimson, Small);
}

/// One hand offers the money while the other keeps the shackle ready.
void DrawArms(Cel& cel) {
    // Later notes lie over earlier ones, and the claw comes after them so that it seems to grip
    // the fan. Shrinking a note three times leaves a plain border around its bright centre.
    for (const char* note :
         {"M2 26 L12 20 L24 42 L15 46", "M11 16 L23 15 L25 42 L15 43", "M24 16 L35 21 L25 44 L16 40"})
        cel.Lay(note, RoseCloth, Small)
            .Light(Shape(note).Shrunk().Shrunk().Shrunk())
            .Mark(Tone::Deep, Oval({6, 27, 6, 7}) | Oval({15, 20, 6, 7}));
    cel.Stamp(Text("RP", Rose[0]), {23, 25});
    DrawClaw(cel, Taper("M46 58 Q26 68 21 50", 8, 7),
             Oval({14, 41, 14, 12}) | Taper("M16 46 Q10 42 13 36 M21 44 L20 36 M26 46 Q31 42 28 37", 6, 3));

    // Links alternate between 7 and 5 wide, starting at x 116 and 117, so they share the centre
    // 119.5. They are 8 high but step by 5, which makes them overlap by 3. The ball and the claw
    // come later and cover the two ends of the chain.
    for (int link = 0; link < 4; ++link)
        cel.Lay(Oval({116 + link % 2, 32 + 5 * link, 7 - link % 2 * 2, 8}), Steel, Thin)
            .Mark(Tone::Deep, Block({119, 35 + 5 * link, 1, 2}));
    cel.Lay(Oval({109, 52, 21, 21}), Steel, {.Shade = 3}).Stamp(Sheet(Percent).Outlined(Ink), {114, 57});
    DrawClaw(cel, Taper("M86 56 Q108 56 112 32", 8, 7),
             Oval({106, 21, 14, 13}) |
                 Taper("M109 24 Q106 16 112 12 M115 23 Q118 14 124 16 M118 28 Q125 24 126 32", 6, 3));
}

void DrawPhone(Cel& cel) {
    const Shape bolt = "M50 18 L38 12 L43 9 L32 0 L52 6 L48 9 L60 14";
    // Laid before the phone, which hides the inner ends of the bolts.
    cel.Lay(bolt | bolt.Mirrored(Middle), Saffron, Small);
    cel.Lay("M48 11 L84 11 Q91 11 91 18 L89 89 Q89 96 82 96 L50 96 Q43 96 43 89 L41 18 Q41 11 48 11", BlackHair,
            {.Shade = 2});
    const Shape screen = "M45 18 L87 18 L85 90 L47 90";
    cel.Lay(screen, Crimson, {.Shade = 3, .Light = 0, .Cast = 0})
        .Light("M45 18 L62 18 L45 42 M66 18 L69 18 L45 52 L45 48");
    cel.Fill(Block({60, 14, 12, 2}), Ink).Fill(Block({60, 92, 12, 1}), Stone[2]);
    cel.Lay(Oval({82, 14, 17, 13}), Crimson, Small).Stamp(Text("99+", White), {85, 18});
}

void DrawFace(Cel& cel) {
    const Shape eye = "M47 28 L64 36 Q60 44 53 42 Q47 39 47 28", brow = Taper("M46 26 Q54 28 64 35", 2, 4);
    cel.Lay(eye | eye.Mirrored(Middle), Saffron, Flat).Light(Oval({49, 32, 12, 7}) | Oval({71, 32, 12, 7}));
    // Brows are mirrored but pupils are not: the right one starts a row lower and is a row
    // shorter. They must be moved by hand if the eyes move.
    cel.Fill(Oval({54, 33, 3, 8}) | Oval({73, 34, 3, 7}) | brow | brow.Mirrored(Middle), Ink);

    const Shape mouth = "M46 44 Q66 56 86 44 Q84 70 66 70 Q48 70 46 44";
    const Shape fangs = "M47 44 L52 56 L55 49 L59 59 L62 51 L66 59 L66 46 M51 64 L55 59 L58 66 L62 62 L66 69 L58 72";
    // The whole mouth gets the Line tone, then tongue and fangs go back to Base so that their own
    // colours are not printed on the dark tone. The fangs are printed after the tongue because
    // they overlap it.
    cel.Lay(mouth, Violet, Flat)
        .Mark(Tone::Line, mouth)
        .Mark(Tone::Base, Oval({56, 59, 20, 12}) | fangs | fangs.Mirrored(Middle));
    cel.Print(Oval({56, 59, 20, 12}), RoseCloth).Print(fangs | fangs.Mirrored(Middle), Linen);

    cel.Lay("M53 74 L79 74 Q83 74 83 80 Q83 87 79 87 L53 87 Q49 87 49 80 Q49 74 53 74", Saffron, Small);
    cel.Stamp(Text("CAIR!", Red[0], Font::Large), {54, 77});
}

} // namespace

Canvas DanaKilatMonster() {
    Cel cel(Width, Height);
    DrawBills(cel);
    DrawArms(cel);
    DrawPhone(cel);
    DrawFace(cel);
    DrawCoins(cel, {{3, 52}, {30, 90}, {98, 6}, {100, 68}});
    return cel.Picture();
}

} // namespace Dovi::Art::People
