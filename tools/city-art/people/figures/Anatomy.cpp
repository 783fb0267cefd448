/*
 * Draws the parts that figures share: neck, face and ear at fixed coordinates, hands that can be
 * aimed, and a repeating pattern. DrawFace builds up from the skin: outline and shading, cheeks,
 * eyes and nose, brows, and last the mouth through DrawMouth. Eyes and brows come out of Strip as
 * pairs, the near one first.
 */
#include "people/figures/Anatomy.h"

#include "people/cel/Strip.h"

namespace Dovi::Art::People {

namespace {

constexpr Point NearEye{49, 43}, FarEye{73, 43}, Nose{66, 53}, MouthCorner{59, 62}, BrowRise{0, -6};
constexpr Ramp Iris{Hex(0x4a2820), Hex(0x80482a), Hex(0xc48644), Hex(0xcfc4c8)};
constexpr Ramp Lips{Hex(0xb4564e), Hex(0xe08878)};

constexpr std::string_view NoseSheet = R"(
    ....p.
    ...Qp.
    ...Qpp
    ....pp
    .p..op
    ..poo.)";

Legend FaceLegend(const Ramp& skin) {
    return Legend().With("1234", Iris).With("56", Lips).With("nopqQ", skin);
}

} // namespace

void DrawNeck(Cel& cel, const Ramp& skin) {
    cel.Lay("M54 60 L55 78 Q53 84 46 86 L64 112 L82 86 Q75 84 74 78 L75 60", skin, {.Shade = 3, .Light = 0})
        .Shade("M52 60 L54 77 Q62 86 76 85 L78 60")
        .Shade(Stroke("M56 88 L61 90 M68 90 L73 88"));
}

void DrawFace(Cel& cel, const Face& face) {
    cel.Lay(face.Outline, face.Skin, {.Shade = 2, .Light = 0, .Cast = 2})
        .Shade(Stroke(face.Lines))
        .Shade("M88 30 L84 36 Q86 48 83 56 Q81 66 70 74 L90 76 M40 44 L46 44 Q45 58 52 67 L58 73 L40 70")
        .Light(Oval({65, 72, 4, 1}));
    if (face.Rosy)
        cel.Print(Oval({48, 54, 11, 5}) | Oval({76, 54, 8, 5}), Materials::Blush)
            .Light(Stroke("M51 55 L53 55 M78 55 L79 55"));

    const Legend legend = FaceLegend(face.Skin);
    const std::vector<Canvas> eyes = Strip(face.Eyes, legend);
    cel.Stamp(eyes[0], NearEye).Stamp(eyes[1], FarEye).Stamp(Sheet(NoseSheet, legend), Nose);
    // The brow colour takes over # for this strip only; the eye sheets were read with the plain
    // legend. Both brows start six pixels above their eyes, at y 37.
    const std::vector<Canvas> brows = Strip(face.Brows, legend.With('#', face.BrowColor));
    cel.Stamp(brows[0], NearEye + BrowRise).Stamp(brows[1], FarEye + BrowRise);
    DrawMouth(cel, face);
}

void DrawMouth(Cel& cel, const Face& face) {
    cel.Stamp(Sheet(face.Mouth, FaceLegend(face.Skin)), MouthCorner);
}

void DrawEar(Cel& cel, const Ramp& skin) {
    cel.Lay("M45 48 Q40 42 37 46 Q35 52 39 57 Q42 61 45 58", skin, {.Shade = 1, .Light = 0, .Cast = 0})
        .Shade(Oval({39, 48, 5, 7}))
        .Crease("M42 50 Q39 46 39 51");
}

void DrawHand(Cel& cel, const Ramp& skin, const Hand& hand) {
    constexpr float Knuckles = 11, FingerPitch = 3.4f;
    // Only the direction of Towards counts, not its distance, and the two points must differ to
    // give one.
    const Vec2 along = glm::normalize(hand.Towards - hand.Wrist);
    // Points to the thumb's side: a hand aimed along +x with ThumbSide 1 has its thumb towards +y.
    const Vec2 across = Vec2(-along.y, along.x) * hand.ThumbSide;
    const auto at = [&](float forward, float sideways) { return hand.Wrist + along * forward + across * sideways; };

    Shape whole = Taper(at(0, 0), at(Knuckles - 3, 0), 10, 15) | Taper(at(3, 3), at(Knuckles, hand.ThumbOut), 7, 5);
    if (hand.Elbow)
        whole = whole | Taper(*hand.Elbow, hand.Wrist, 16, 10);
    Shape gaps;
    for (int finger = 0; finger < 4; ++finger) {
        // The fingers sit at 5.1, 1.7, -1.7 and -5.1 across, with the forefinger next to the
        // thumb. The three gaps fall halfway between them, at 3.4, 0 and -3.4.
        const float side = (1.5f - float(finger)) * FingerPitch, tip = Knuckles + hand.Fingers[finger];
        whole = whole | Taper(at(Knuckles - 1, side), at(tip, side * (1 + hand.Spread)), 5.4f, 4.8f);
        if (const float gap = side - FingerPitch / 2; finger < 3)
            gaps = gaps | Taper(at(Knuckles, gap), at(tip + 2, gap * (1 + hand.Spread)), 1, 1);
    }
    cel.Lay(whole, skin, {.Shade = 2, .Light = 1, .Cast = 2}).Mark(Tone::Deep, gaps);
}

Shape Repeat(std::string_view motif, Point spacing) {
    const Canvas tile = Sheet(motif);
    return Shape::Where([&](int x, int y) {
        // Every other row of tiles shifts by half a tile. With a spacing of 12 by 8, rows 8 to 15
        // read 6 columns further on, so the motif's first column shows up at x 6.
        const int stagger = y / spacing.Y % 2 * spacing.X / 2;
        return tile.At((x + stagger) % spacing.X, y % spacing.Y).A != 0;
    });
}

} // namespace Dovi::Art::People
