/*
 * Builds furniture, crockery and small goods out of simple solids handed to a Stage, with canvases
 * printed on for sachets and paper. Nothing is kept between calls: the varied pieces make their
 * own Dice from the position they are given. A Block stands on the centre of its base, and a
 * Turned profile is a list of {radius, height} pairs going round an upright axis. StockedShelf
 * fills its plank through Jar and Bottle, which draw at a height of 1 and let Place scale them.
 */
#include "story/kit/Furniture.h"

#include "story/kit/Daylight.h"
#include "story/kit/Signs.h"

namespace Dovi::Art::Story {

// The height in `size` includes the top. Legs end at size.y - 0.1, inside the apron that starts at
// size.y - 0.13, so no gap shows. Their outer faces lie 0.06 in from the edge, flush with the
// apron.
void Table(Stage& stage, Vec3 foot, Vec3 size, const Material& top) {
    stage.Block(foot + Up * (size.y - 0.05f), {size.x, 0.05f, size.z}, top);
    stage.Block(foot + Up * (size.y - 0.13f), {size.x - 0.12f, 0.08f, size.z - 0.12f}, Wood[1]);
    for (const float x : {-1.f, 1.f})
        for (const float z : {-1.f, 1.f})
            stage.Block(foot + Vec3(x * (size.x / 2 - 0.09f), 0, z * (size.z / 2 - 0.09f)),
                        {0.06f, size.y - 0.1f, 0.06f}, Wood[1]);
}

void Stool(Stage& stage, Vec3 foot, Pixel color) {
    stage.AsOne([&] {
        stage.Turned(foot + Up * 0.37f, {{0.18f, 0}, {0.17f, 0.08f}, {0, 0.08f}}, color);
        // Four splayed legs, at 35, 125, 215 and 305 degrees. They lean in from 0.21 to 0.15 over
        // a height of 0.4, so at the rungs' height of 0.16 they are about 0.186 out, which is why
        // the rungs run at 0.19.
        for (float corner = 35; corner < 360; corner += 90) {
            stage.Rod(foot + Heading(corner) * 0.21f, foot + Heading(corner) * 0.15f + Up * 0.4f, 0.024f, color);
            stage.Rod(foot + Heading(corner) * 0.19f + Up * 0.16f, foot + Heading(corner + 90) * 0.19f + Up * 0.16f,
                      0.014f, color);
        }
    });
}

void Bench(Stage& stage, Vec3 foot, float length, float turn) {
    stage.Place(foot, turn, [&] {
        stage.Block(Up * 0.42f, {length, 0.06f, 0.45f}, Pine);
        for (const float height : {0.58f, 0.76f})
            stage.Block({0, height, 0.24f}, {length, 0.12f, 0.04f}, Wood[3]);
        // The front legs stop under the seat at 0.42; the back ones rise to 0.9, just behind the
        // slats they carry.
        for (const float end : {-0.42f * length, 0.42f * length}) {
            stage.Block({end, 0, -0.18f}, {0.06f, 0.42f, 0.06f}, Teal[0]);
            stage.Block({end, 0, 0.28f}, {0.06f, 0.9f, 0.06f}, Teal[0]);
        }
    });
}

// Goods stand on the plank's upper face, which is at the height of `left`. `goodsScale` must be
// above zero, since it also scales the step that moves the loop along.
void StockedShelf(Stage& stage, Vec3 left, float length, float goodsScale) {
    stage.Box(left + Vec3(0, -0.04f, -0.13f), left + Vec3(length, 0, 0.13f), Wood[2]);
    Dice dice(left);
    for (float along = 0.1f * goodsScale; along < length - 0.08f; along += dice.Between(0.15f, 0.21f) * goodsScale) {
        const Vec3 foot = left + Right * along;
        const Pixel color = dice.Pick(Brights), other = dice.Pick(Brights);
        const float height = dice.Between(0.16f, 0.25f) * goodsScale;
        // The second chance applies to the 45% that are not packets: about 38% of goods are jars
        // and 7% bottles.
        if (dice.Chance(0.55f)) {
            stage.Block(foot, {0.12f * goodsScale, height, 0.1f}, color);
            // The label is slightly wider and deeper than the packet, so it stands out from its
            // faces instead of sharing their plane.
            stage.Block(foot + Up * (height * 0.4f), {0.125f * goodsScale, height * 0.3f, 0.11f}, China.Unlined());
        } else if (dice.Chance(0.85f)) {
            Jar(stage, foot, height, Mix(color, Wood[3], 0.6f), other);
        } else {
            Bottle(stage, foot, height * 1.2f, Red[1], other);
        }
    }
}

void Books(Stage& stage, Vec3 left, float length) {
    Dice dice(left);
    // Each spine is 0.048 wide in a step of 0.052, which leaves a thin gap between books.
    for (float along = 0; along < length; along += 0.052f) {
        const float height = dice.Between(0.18f, 0.27f);
        stage.Block(left + Right * along, {0.048f, height, 0.16f},
                    Material(Shift(dice.Pick(Brights), -0.6f), Pattern::Planks, {9, 0.09f}));
    }
}

void BookPile(Stage& stage, Vec3 foot, int count) {
    Dice dice(foot);
    // One book is 0.045 thick: the cover starts at 0.032, sunk a little into the pages, and is
    // 0.013 high. The step between books must match that sum, or they float or sink.
    for (int book = 0; book < count; ++book)
        stage.Place(foot + Up * (0.045f * float(book)), dice.Around(16), [&] {
            const Pixel cover = Shift(dice.Pick(Brights), -0.7f);
            stage.Block(Vec3(0), {0.27f, 0.035f, 0.19f}, China.Unlined());
            stage.Block(Up * 0.032f, {0.29f, 0.013f, 0.21f}, cover);
            stage.Block(Right * -0.14f, {0.012f, 0.04f, 0.21f}, cover);
        });
}

void Jar(Stage& stage, Vec3 foot, float height, Pixel contents, Pixel lid) {
    stage.Place(
        foot, 0,
        [&] {
            stage.AsOne([&] {
                stage.Turned(Vec3(0), {{0.3f, 0}, {0.36f, 0.08f}, {0.36f, 0.6f}},
                             Material(contents, Pattern::Bricks, {0.2f, 0.13f}, Shift(contents, 1.5f)));
                stage.Turned(Vec3(0), {{0.36f, 0.6f}, {0.36f, 0.72f}, {0.25f, 0.86f}}, Sky[3]);
                // The lid starts at 0.85, just below the shoulder's end at 0.86, to close the
                // seam.
                stage.Turned(Vec3(0), {{0.29f, 0.85f}, {0.29f, 1}, {0, 1}}, lid);
            });
        },
        height);
}

void Bottle(Stage& stage, Vec3 foot, float height, Pixel contents, Pixel cap) {
    stage.Place(
        foot, 0,
        [&] {
            stage.AsOne([&] {
                stage.Turned(Vec3(0), {{0.15f, 0}, {0.15f, 0.55f}, {0.06f, 0.74f}, {0.06f, 0.9f}}, contents);
                // The label's radius is 0.005 more than the bottle's, enough to lie outside it.
                stage.Turned(Vec3(0), {{0.155f, 0.18f}, {0.155f, 0.42f}}, Gold[2]);
                stage.Turned(Vec3(0), {{0.07f, 0.88f}, {0.07f, 1}, {0, 1}}, cap);
            });
        },
        height);
}

// The profile climbs the outside to the rim, then turns inwards and down to the middle, so one
// solid gives both faces. With a radius of 0.32 the rim is 0.176 up and the inner floor 0.064.
void Bowl(Stage& stage, Vec3 foot, float radius, const Material& material) {
    stage.Turned(foot,
                 {Vec2(0.45f, 0) * radius, Vec2(0.82f, 0.22f) * radius, Vec2(1, 0.55f) * radius,
                  Vec2(0.9f, 0.55f) * radius, Vec2(0, 0.2f) * radius},
                 material, 16);
}

void Heap(Stage& stage, Vec3 foot, float radius, float pieceRadius, Pixel color) {
    // The count grows with the ratio of the two areas: a radius of 0.29 with pieces of 0.062 gives
    // 29. `pieceRadius` must not be zero.
    const int pieces = int(1.3f * radius * radius / (pieceRadius * pieceRadius)) + 1;
    for (int piece = 0; piece < pieces; ++piece) {
        // The square root spreads pieces evenly over the disc, while turning 137 degrees each time
        // keeps them from lining up in spokes. The first piece sits highest, in the middle.
        const float outwards = std::sqrt(float(piece) / float(pieces));
        const Vec3 at = foot + Heading(float(piece) * 137) * (outwards * (radius - pieceRadius)) +
                        Up * (pieceRadius + radius * 0.6f * (1 - outwards));
        const Material skin(Shift(color, float(piece % 3 - 1) * 0.6f));
        // Pieces under 2.5 pixels in radius lose their outline, which would otherwise cover most
        // of them.
        stage.Ball(at, Vec3(pieceRadius), pieceRadius * stage.PixelsPerUnit(at) < 2.5f ? skin.Unlined() : skin);
    }
}

void IcedTea(Stage& stage, Vec3 foot) {
    stage.AsOne([&] {
        stage.Turned(foot, {{0.036f, 0}, {0.037f, 0.012f}}, Sky[3]);
        stage.Turned(foot, {{0.037f, 0.012f}, {0.041f, 0.07f}}, Material(Hex(0xc05c20)).Glowing(0.4f));
        stage.Turned(foot, {{0.041f, 0.07f}, {0.045f, 0.125f}, {0, 0.125f}},
                     Material(Hex(0xe08a2c), Pattern::Weave, Vec2(0.028f), Hex(0xf6bc6c)).Glowing(0.4f));
        stage.Turned(foot, {{0.045f, 0.125f}, {0.048f, 0.15f}}, Sky[3]);
    });
    // The straw starts at 0.1, below the tea's surface at 0.125, so its lower end is hidden.
    stage.Rod(foot + Up * 0.1f, foot + Vec3(0.04f, 0.23f, 0), 0.004f, Red[2]);
}

void CrackerTin(Stage& stage, Vec3 foot, Pixel color) {
    stage.Block(foot, {0.28f, 0.36f, 0.26f}, color);
    stage.Turned(foot + Up * 0.36f, {{0.1f, 0}, {0.1f, 0.04f}, {0, 0.04f}}, color);
    stage.Block(foot + Up * 0.07f, {0.2f, 0.23f, 0.265f}, Wood[2]);
    // Offsets on the front face, chosen so that each cracker, 0.05 in radius, stays within the
    // panel behind it.
    for (const Vec2 cracker : {Vec2(-0.045f, 0.12f), Vec2(0.045f, 0.13f), Vec2(-0.03f, 0.22f), Vec2(0.05f, 0.24f)})
        stage.Ball(foot + Vec3(cracker, -0.13f), {0.05f, 0.05f, 0.012f}, Hex(0xfcecc4));
}

// `from` and `to` must differ, as the string's direction gives the strips their width.
void Sachets(Stage& stage, Vec3 from, Vec3 to, int strips) {
    Dice dice(from);
    stage.Line(from, to, Wood[0]);
    const Vec3 width = glm::normalize(to - from) * 0.1f;
    for (int strip = 0; strip < strips; ++strip) {
        const Pixel color = dice.Pick(Brights);
        Canvas packets(5, 6 * int(dice.Between(3, 7)), color);
        for (int row = 0; row < packets.Height(); row += 6) {
            packets.HLine(0, row, 5, Shift(color, -2.5f));
            // One of the Brights is the label's own colour, so that strip gets a wooden tone
            // instead.
            packets.Fill({1, row + 2, 3, 2}, color == Plaster[3] ? Wood[1] : Plaster[3]);
        }
        // A pixel is 0.02 high, matching a width of 0.1 over 5 pixels. Print starts at the lower
        // corner, hence the drop is taken off to leave the top edge on the string.
        const Vec3 drop = Up * (0.02f * float(packets.Height()));
        stage.Print(glm::mix(from, to, float(strip) / float(strips)) - drop, width, drop, packets);
    }
}

// `at` is the bulb, not the hook; the cord goes up from there.
void PendantLamp(Stage& stage, Vec3 at, float cord, float brightness, float reach) {
    stage.Line(at, at + Up * cord, Ink);
    stage.Turned(at + Up * 0.03f, {{0.19f, 0}, {0.12f, 0.09f}, {0.03f, 0.14f}, {0, 0.2f}}, Teal[1]);
    stage.Ball(at, Vec3(0.055f), Bulb);
    stage.Light({at - Up * 0.04f, LampYellow * brightness, reach, 0.55f});
}

void Paper(Stage& stage, Vec3 centre, float turn, Pixel heading, Pixel paper) {
    // The lift grows with the angle, so overlapping sheets turned by different amounts do not
    // share a plane: 0 gives 0.004 and 20 gives 0.006.
    stage.Place(centre + Up * (0.004f + std::abs(turn) * 1e-4f), turn, [&] {
        stage.Print({-0.11f, 0, -0.15f}, Right * 0.22f, Away * 0.3f, Notice(16, 22, paper, heading));
    });
}

} // namespace Dovi::Art::Story
