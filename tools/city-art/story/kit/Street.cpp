/*
 * Furnishes the outdoors: ground and road, things strung between two points, poles and flags, and
 * market stalls. Strung objects hang on the curve that Sagging gives for the same ends and sag as
 * their Cable, so the two must be changed together. Spacings in world units are divided by the
 * distance between the ends to give shares of the span, so those ends must differ. Lit objects
 * pair a glowing solid with a separate stage.Light.
 */
#include "story/kit/Street.h"

#include "story/kit/Buildings.h"
#include "story/kit/Daylight.h"
#include "story/kit/Furniture.h"

namespace Dovi::Art::Story {

// Lies 0.02 below zero, so that a road at zero covers it without the two sharing a plane.
void Ground(Stage& stage, const Material& material) {
    stage.Floor(Vec2(-900), Vec2(900), -0.02f, material.Unlined());
}

// `near` and `far` are depths. The kerbs are centred on them, so each takes 0.12 from the road.
void Road(Stage& stage, float near, float far) {
    constexpr float Length = 120;
    stage.Floor({-Length, near}, {Length, far}, 0, Asphalt.Unlined());
    for (const float edge : {near, far})
        stage.Box({-Length, 0, edge - 0.12f}, {Length, 0.16f, edge + 0.12f}, Striped(Stone[0], 0.7f));
    const float middle = (near + far) / 2;
    // Dashes 1.5 long with gaps of 1.7, raised a hair above the asphalt so that they show.
    for (float dash = -40; dash < 60; dash += 3.2f)
        stage.Floor({dash, middle - 0.08f}, {dash + 1.5f, middle + 0.08f}, 0.004f, Material(Plaster[2]).Unlined());
}

// Needs at least two poles, because the span is divided by one less than their number, and the
// line must not run straight up.
void PowerLine(Stage& stage, Vec3 from, Vec3 to, int poles) {
    constexpr float Height = 7.4f;
    const Vec3 span = (to - from) / float(poles - 1), arm = glm::normalize(glm::cross(span, Up)) * 0.6f;
    for (int pole = 0; pole < poles; ++pole) {
        const Vec3 foot = from + span * float(pole), top = foot + Up * Height;
        stage.Rod(foot, top + Up * 0.4f, 0.09f, Stone[2]);
        stage.Rod(top - arm, top + arm, 0.05f, Iron);
        stage.Turned(top - Up * 1.5f + arm * 0.4f, {{0, 0}, {0.2f, 0}, {0.2f, 0.6f}, {0, 0.6f}}, Stone[1]);
        // Wires run to the next pole, so the last one starts none. Their sags differ, 0.55, 0.9
        // and 1.25, which keeps them apart to the eye.
        if (pole + 1 < poles)
            for (const float wire : {-1.f, 0.f, 1.f})
                stage.Cable(top + arm * wire, top + span + arm * wire, 0.9f + 0.35f * wire, Sky[0]);
    }
}

void StreetLamp(Stage& stage, Vec3 foot, bool lit) {
    const Vec3 lantern = foot + Up * 3.3f;
    stage.Turned(foot, {{0.16f, 0}, {0.13f, 0.5f}, {0.06f, 0.8f}, {0.045f, 3.1f}, {0.13f, 3.2f}}, Teal[0], 8);
    stage.Turned(lantern - Up * 0.1f, {{0.12f, 0}, {0.22f, 0.42f}}, lit ? Bulb : Material(Gold[2]), 6);
    stage.Turned(lantern + Up * 0.32f, {{0, 0}, {0.3f, 0}, {0.06f, 0.2f}, {0, 0.4f}}, Teal[0], 6);
    // The light stands 0.3 towards the viewer, outside the glass, whose radius is at most 0.22.
    if (lit)
        stage.Light({lantern - Away * 0.3f, LampYellow * 1.1f, 7.5f, 1.5f});
}

void Bunting(Stage& stage, Vec3 from, Vec3 to, float sag) {
    stage.Cable(from, to, sag, Wood[0]);
    const float step = 0.42f / glm::length(to - from);
    // The loop stops before a flag that would pass the end. A span of 4 gives a step of 0.105 and
    // 9 flags, each filling 0.8 of its step.
    for (int flag = 0; float(flag + 1) * step < 1; ++flag) {
        const Vec3 left = Sagging(from, to, sag, float(flag) * step),
                   right = Sagging(from, to, sag, (float(flag) + 0.8f) * step);
        stage.Triangle(left, right, (left + right) / 2.f - Up * 0.38f,
                       Material(flag % 2 ? Plaster[3] : Red[2]).Unlined().Glowing(0.45f));
    }
}

void FairyLights(Stage& stage, Vec3 from, Vec3 to, float sag) {
    stage.Cable(from, to, sag, Ink);
    const float step = 0.75f / glm::length(to - from);
    // Starting half a step in leaves a margin at the first end. A span of 3 puts bulbs at 0.125,
    // 0.375, 0.625 and 0.875.
    for (float share = step / 2; share < 1; share += step) {
        const Vec3 at = Sagging(from, to, sag, share) - Up * 0.08f;
        stage.Ball(at, Vec3(0.06f), Bulb);
        stage.Light({at, LampYellow * 0.3f, 0.9f, 0.36f});
    }
}

void WashingLine(Stage& stage, Vec3 from, Vec3 to) {
    constexpr float Sag = 0.2f;
    stage.Cable(from, to, Sag, Wood[0]);
    // The posts start at height zero, not at the line's ends, so the ground has to be there.
    for (const Vec3 end : {from, to})
        stage.Rod({end.x, 0, end.z}, end + Up * 0.15f, 0.04f, Wood[3]);
    const Vec3 along = glm::normalize(to - from), breeze(0.05f, 0, -0.1f);
    // The widest garment measures 0.82 across the sleeves, so a step of 0.85 keeps neighbours from
    // touching.
    const float step = 0.85f / glm::length(to - from);
    for (int garment = 0; (float(garment) + 1.2f) * step < 1; ++garment) {
        const Vec3 peg = Sagging(from, to, Sag, (float(garment) + 0.4f) * step);
        // Steps of 3 through eight colours visit each one before any repeats.
        const Pixel color = Brights[std::size_t(garment * 3 + 7) % std::size(Brights)];
        stage.AsOne([&] {
            if (garment % 3 == 1)
                return stage.Panel(peg - along * 0.1f, along * 0.65f, breeze - Up,
                                   Material(Wood[1], Pattern::Batik, Vec2(0.22f), Gold[1]));
            stage.Panel(peg, along * 0.42f, breeze - Up * 0.62f, color);
            stage.Quad(peg, peg + along * 0.42f, peg + along * 0.62f - Up * 0.22f, peg - along * 0.2f - Up * 0.22f,
                       color);
        });
    }
}

void Flagpole(Stage& stage, Vec3 foot, float height) {
    constexpr int Folds = 8;
    stage.Block(foot, {1, 0.3f, 1}, Plaster[2]);
    stage.Rod(foot, foot + Up * height, 0.05f, China);
    // A point on the flag's upper edge: 0.22 outwards per fold, sinking slightly, with a wave in
    // height and depth. Neighbouring panels share these points, so the cloth has no tears.
    const auto hem = [&](int fold) {
        const float along = float(fold);
        return foot +
               Vec3(along * 0.22f, height - 0.1f - along * 0.04f + 0.08f * Sin(along * 70), 0.12f * Sin(along * 70));
    };
    stage.AsOne([&] {
        for (int fold = 0; fold < Folds; ++fold)
            for (const float half : {0.f, 1.f})
                stage.Panel(
                    hem(fold) - Up * (0.58f * half), hem(fold + 1) - hem(fold), Up * -0.58f,
                    Material(Shift(half > 0 ? Plaster[3] : Hex(0xe0302c), -float(fold / 2 % 2) * 0.6f)).Glowing(0.5f));
    });
}

void Pennant(Stage& stage, Vec3 foot, Pixel color) {
    // The fourth power keeps the cane nearly straight for most of its height and bends it sharply
    // at the tip, 0.9 to the right.
    const auto cane = [&](float share) { return foot + Vec3(share * share * share * share * 0.9f, 5.2f * share, 0); };
    for (int section = 0; section < 10; ++section) {
        const Vec3 low = cane(float(section) / 10), high = cane(float(section + 1) / 10);
        stage.Line(low, high, Wood[1]);
        // Cloth starts at the fourth section and narrows to nothing at the tip. A section's upper
        // width equals the next one's lower width, so the edge is unbroken.
        if (section > 2)
            stage.Quad(low, high, high + Right * (0.062f * float(9 - section)),
                       low + Right * (0.062f * float(10 - section)),
                       Material(section % 3 ? color : Plaster[3]).Unlined());
    }
}

void Parasol(Stage& stage, Vec3 foot, Pixel color) {
    const Vec3 crown = foot + Up * 2.75f, rim = foot + Up * 2.2f;
    stage.Rod(foot, crown + Up * 0.1f, 0.025f, Wood[1]);
    stage.AsOne([&] {
        // Twelve gores of 30 degrees close the circle, each with a strip hanging from its rim.
        for (int gore = 0; gore < 12; ++gore) {
            const Vec3 from = rim + Heading(float(gore) * 30) * 1.3f, to = rim + Heading(float(gore + 1) * 30) * 1.3f;
            Material cloth(gore % 2 ? color : Plaster[3]);
            cloth.Glow = 0.25f;
            stage.Triangle(from, to, crown, cloth);
            stage.Panel(from, to - from, Up * -0.13f, cloth);
        }
    });
}

void ProduceBasket(Stage& stage, Vec3 foot, Pixel produce) {
    Bowl(stage, foot, 0.32f, Wicker);
    // The heap starts below the basket's rim, which is 0.176 up, so its lowest pieces sit inside.
    Heap(stage, foot + Up * 0.14f, 0.29f, 0.062f, produce);
}

void MarketStall(Stage& stage, Vec3 foot, float turn, Pixel cloth) {
    constexpr Pixel Produce[] = {Hex(0xf89428), Hex(0xe03c30), Hex(0x88c040), Hex(0xf8d040), Hex(0x8c4488)};
    stage.Place(foot, turn, [&] {
        // The position picks the first kind of produce, so stalls in different places can start
        // differently. The absolute value matters because the number becomes an unsigned index.
        // Eight baskets then run through the five kinds and wrap round.
        int kind = int(std::abs(foot.x + foot.z));
        for (const float tier : {0.f, 1.f}) {
            stage.Block({0, 0, tier * 0.6f}, {2.7f, 0.62f + tier * 0.3f, 0.62f}, Pine);
            for (const float across : {-1.f, -0.33f, 0.33f, 1.f})
                ProduceBasket(stage, {across, 0.62f + tier * 0.3f, tier * 0.6f},
                              Produce[std::size_t(kind++) % std::size(Produce)]);
        }
        // The back poles are taller than the front ones, 3 against 2.4, so the canopy can slope.
        for (const float side : {-1.4f, 1.4f})
            for (const float depth : {-0.35f, 1.5f})
                stage.Rod({side, 0, depth}, {side, depth > 0 ? 3.f : 2.4f, depth}, 0.035f, Wood[3]);
        Material canopy = Striped(cloth);
        canopy.Glow = 0.3f;
        Awning(stage, {0, 3.05f, 1.6f}, {3.1f, 0.7f, 2.3f}, canopy);
        stage.Light({{0, 2, -0.6f}, LampYellow * 0.5f, 3});
        for (const float hook : {-1.f, -0.55f, 0.95f}) {
            stage.Line({hook, 2.4f, -0.3f}, {hook, 1.95f, -0.3f}, Wood[0]);
            // Steps of 50 degrees give eight fingers, spreading from one point under the string.
            for (float finger = 0; finger < 360; finger += 50)
                stage.Taper({hook, 1.97f, -0.3f}, Vec3(hook, 1.72f, -0.3f) + Heading(finger) * 0.13f, {0.02f, 0.035f},
                            Material(Gold[2]).Unlined());
        }
    });
}

void Signpost(Stage& stage, Vec3 centre, const Canvas& board) {
    // The board is measured in pixels, so its width is turned into world units at this distance.
    // At 36% of the width to either side, the posts stand inside the board's edges: 50 pixels at
    // 25 to the unit gives 0.72.
    const float reach = 0.36f * float(board.Width()) / stage.PixelsPerUnit(centre);
    for (const float side : {-reach, reach})
        stage.Block({centre.x + side, 0, centre.z + 0.08f}, {0.09f, centre.y, 0.09f}, Wood[1]);
    stage.Sign(centre, board, 0.5f);
}

} // namespace Dovi::Art::Story
