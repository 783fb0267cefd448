/*
 * Draws the logo by measuring, for each pixel, how deep it lies inside a set of brush strokes and
 * one ring. Lettering turns that depth into highlight, shade, gilding or the side of the raised
 * letters, calling Inside several times with shifted points. Logo then adds the flower, outlines
 * everything together and puts the glints on last, so that they get no outline.
 */
#include "story/pictures/Pictures.h"

#include "common/Dither.h"
#include "common/Sheet.h"
#include "story/stage/Tone.h"

namespace Dovi::Art::Story {
namespace {

constexpr int Width = 168, Height = 72;
constexpr int Extrusion = 4;
constexpr Ramp Gilding{Roof[1], Roof[2], Hex(0xf49c34), Gold[1], Gold[2], Hex(0xfff4c0), White};
constexpr Vec2 CoinCentre{77, 42};
constexpr float CoinRadius = 19.5f;

/// One sweep of a round brush that swells or thins as it goes.
struct Stroke {
    // Ends and control point of a quadratic curve, in logo pixels.
    Vec2 From, Control, To;
    // Brush radius at From in x and at To in y, blended evenly between them.
    Vec2 Radii;
};

// Strokes that join share both the end point and its radius, as at (49, 33) with radius 7. Change
// both sides together, or a step shows at the joint.
constexpr Stroke Letters[] = {
    {{17, 13}, {19, 34}, {17, 55}, {6.5f, 6.5f}}, {{11, 12}, {49, 6}, {49, 33}, {4.5f, 7}},
    {{49, 33}, {49, 58}, {12, 56}, {7, 4.5f}},    {{103, 29}, {108, 44}, {116, 55}, {6.2f, 6}},
    {{116, 55}, {125, 44}, {130, 29}, {6, 5}},    {{149, 35}, {146, 58}, {154, 56}, {6.2f, 5.2f}},
};

/// How far inside the lettering a point is; negative outside it.
float Inside(Vec2 at) {
    const float fromCoin = Distance(at, CoinCentre);
    // The coin is a ring from radius 7 to 19.5. The smaller of the two distances is positive just
    // between them and peaks at 6.25 halfway, at radius 13.25.
    float depth = std::min(CoinRadius - fromCoin, fromCoin - 7);
    for (const Stroke& stroke : Letters)
        for (float along = 0; along <= 1; along += 1.f / 64) {
            // Two rounds of blending give the point on the curve. A step of 1/64 is exact in
            // binary, so the loop does reach 1 and includes the stroke's end. Taking the maximum
            // depth joins all shapes into one.
            const Vec2 brush =
                Lerp(Lerp(stroke.From, stroke.Control, along), Lerp(stroke.Control, stroke.To, along), along);
            depth = std::max(depth, Lerp(stroke.Radii.x, stroke.Radii.y, along) - Distance(at, brush));
        }
    return depth;
}

Pixel Lettering(int x, int y) {
    const Vec2 at(x, y);
    if (Inside(at) < 0) {
        // Looks upward from an outside pixel for lettering at most four rows above, nearest first.
        // Pixels one or two rows below a letter get the first colour and those three or four below
        // get the other, which makes the letters look thick.
        for (int drop = 1; drop <= Extrusion; ++drop)
            if (Inside(at - Vec2(0, drop)) >= 0)
                return drop < 3 ? Roof[1] : Roof[0];
        return Clear;
    }
    // If the point slightly up and to the left is outside, this pixel lies on the lit edge. The
    // test comes before the one for the shaded edge, so thin parts caught by both turn light.
    if (Inside(at + Vec2(-1, -1.5f)) < 0)
        return y < 34 ? White : Gilding[5];
    if (Inside(at + Vec2(1.2f, 1.5f)) < 0)
        return Gilding[1];
    // The o is an old holed coin, with a beaded ring.
    const bool bead = std::abs(Distance(at, CoinCentre) - 13.4f) < 0.7f && (x + y) % 3 != 0;
    // The gold falls by one ramp step for each 18 rows: 4.2 at row 18, 2.2 at row 54. Beads are
    // 1.6 steps lower.
    return Shade(Gilding, 5.2f - float(y) / 18 - (bead ? 1.6f : 0), x, y, 0.35f);
}

// Uses a canvas of the logo's full size, so root is in logo coordinates and the result is blitted
// without an offset.
Canvas Petal(Vec2 root, float angle, Vec2 size, const Ramp& ramp) {
    Canvas petal(Width, Height);
    petal.Paint(petal.Bounds(), [&](int x, int y) {
        const Vec2 offset = Vec2(x, y) - root;
        const float along = glm::dot(offset, {Cos(angle), Sin(angle)}) / size.x;
        const float across = glm::dot(offset, {-Sin(angle), Cos(angle)});
        // Here along runs from 0 at the root to 1 at the tip. The factor along * sqrt(along) moves
        // the widest point out to about 0.63, since 0.63 to the power 1.5 is one half and the sine
        // then takes 90 degrees.
        if (along <= 0 || along >= 1 || std::abs(across) > size.y * Sin(180 * along * std::sqrt(along)) + 0.4f)
            return Clear;
        return ramp[along < 0.4f ? 1 : across < 0 ? 3 : 2];
    });
    petal.Outline(ramp[0]);
    return petal;
}

void DrawCempaka(Canvas& logo, Vec2 heart) {
    for (const float angle : {190.f, 25.f})
        logo.Blit(Petal(heart, angle, {angle > 90 ? 22 : 16, 4.2f}, {Leaf[0], Leaf[1], Leaf[2], Leaf[3]}), {});
    // Gives five petals, at -15, 57, 129, 201 and 273 degrees; 345 would repeat the first. They go
    // over the two leaves.
    for (float angle = -15; angle < 345; angle += 72)
        logo.Blit(Petal(heart, angle, {11, 3.6f}, {Gold[0], Gold[2], Hex(0xfcecd0), White}), {});
    logo.Ellipse({int(heart.x) - 2, int(heart.y) - 2, 5, 5}, Roof[2]);
}

} // namespace

Canvas Logo() {
    Canvas logo(Width, Height);
    logo.Paint(logo.Bounds(), Lettering);
    DrawCempaka(logo, {148, 15});
    // Each outline surrounds the result of the one before, so these run from the innermost ring to
    // the outermost, and changing their order changes the rings.
    logo.Outline(WarmInk, true);
    logo.Outline(Ink);
    logo.Outline(Hex(0xfff0c8));
    const Canvas glint = Sheet("...W... ...W... ..WWW.. WWWWWWW ..WWW.. ...W... ...W...");
    logo.Blit(glint, {62, 24});
    logo.Blit(glint, {9, 5});
    return logo;
}

} // namespace Dovi::Art::Story
