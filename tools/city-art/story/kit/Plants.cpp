/*
 * Grows plants from two building blocks: Foliage, a dark core covered in leaf-shaped dabs, and
 * Crown, a spiral of drooping fronds. Tree and Hedge gather clumps of Foliage, palms and banana
 * plants carry a Crown, and PottedPlant picks one or the other. Solids are measured in world units
 * but dabs in pixels, so sizes pass through PixelsPerUnit and detail follows the distance.
 * Variation comes from Dice made from positions, so adding or moving a draw changes the ones after
 * it in that plant.
 */
#include "story/kit/Plants.h"

#include "story/kit/Materials.h"

namespace Dovi::Art::Story {
namespace {

const Material Bark{Hex(0x84583c), Pattern::Boards, {0.16f, 1.4f}};

// Callers of Crown leave Rise out, as Crown sets it for each frond.
struct FrondShape {
    // Length is measured along the curve, not straight from root to tip; Width is the sideways
    // reach of one half at its broadest.
    float Length, Width;
    /// Degrees above level at its root, and how many it loses by its tip.
    float Rise, Droop;
    /// The share of its edge that is cut away: a palm's leaflets, the tears in a banana leaf.
    float Gaps;
    int Sections;
};

// Walks from root to tip in equal steps, bending down a little more at each, and hangs a quad on
// either side of the rib. A palm frond with Rise 80, Droop 85 and 10 sections starts at 80 degrees
// and takes its last step at 3.5.
void Frond(Stage& stage, Vec3 root, float heading, const FrondShape& shape, Pixel green) {
    const Vec3 side = Heading(heading + 90);
    // Zero at both ends and broadest halfway. Rounding can take the last share past 1, where the
    // sine turns negative, so it is held at zero before the root is taken.
    const auto breadth = [&](float share) { return shape.Width * std::sqrt(std::max(Sin(180 * share), 0.f)); };
    const float section = 1 / float(shape.Sections);
    // Fronds of one crown share a root; adding the side gives each its own dice.
    Dice dice(root + side);
    Vec3 at = root;
    for (int index = 0; index < shape.Sections; ++index) {
        const float share = float(index) * section, pitch = shape.Rise - shape.Droop * share;
        const Vec3 step = (Heading(heading) * Cos(pitch) + Up * Sin(pitch)) * (shape.Length * section);
        for (const float hand : {-1.f, 1.f}) {
            const Vec3 outwards = side * hand - Up * 0.6f;
            // A cut section keeps its full base on the rib but only 15% of its outer edge, which
            // leaves a pointed leaflet with a gap beside it.
            const float kept = dice.Chance(shape.Gaps) ? 0.15f : 1;
            stage.Quad(at, at + step, at + step * kept + outwards * breadth(share + section),
                       at + outwards * breadth(share), Material(Shift(green, hand * 0.4f)).Unlined());
        }
        stage.Line(at, at + step, Shift(green, 1.5f));
        at += step;
    }
}

// Each frond turns 137 degrees from the last, so few overlap, and stands steeper than the one
// before. `shape` is a copy because its Rise is overwritten.
void Crown(Stage& stage, Vec3 root, int fronds, FrondShape shape, Vec2 rises, Pixel green) {
    Dice dice(root);
    for (int frond = 0; frond < fronds; ++frond) {
        shape.Rise = Lerp(rises.x, rises.y, float(frond) / float(fronds));
        Frond(stage, root, float(frond) * 137 + dice.Around(25), shape, Shift(green, float(frond % 3 - 1) * 0.5f));
    }
}

/// Reaches out before it turns up to the light, thinning as it goes.
void Bough(Stage& stage, Vec3 from, Vec3 to, float girth) {
    constexpr float Section = 0.2f;
    Dice dice(to);
    Vec3 at = from;
    stage.AsOne([&] {
        // The limit is slightly above 1 so that rounding cannot lose the fifth and last section.
        for (float share = Section; share < 1.01f; share += Section) {
            const Vec3 next = Sagging(from, to, girth * 1.5f, share) + dice.Within(Vec3(girth * 1.1f));
            // The radius falls by 0.15 of the girth per section, which is 0.75 times Section. Each
            // piece so starts as thick as the last one ended: 1.0 to 0.85, then 0.85 to 0.7.
            // Change Section and the 1.15 must change with it.
            stage.Taper(at, next, (Vec2(1.15f, 1) - share * 0.75f) * girth, Bark);
            at = next;
        }
    });
}

void Flower(Stage& stage, Vec3 at, float pixels, Pixel color) {
    // Too small for petals to show, so a single dab stands for the flower.
    if (pixels < 6)
        return stage.Dab(at, Vec2(pixels * 0.7f + 0.6f), 0, Up, color);
    for (const float slant : {10.f, 70.f, 130.f})
        stage.Dab(at, {pixels, pixels * 0.4f}, slant, Up, Shift(color, 0.8f));
}

} // namespace

void Foliage(Stage& stage, Vec3 centre, Vec3 radii, Pixel green, Pixel blossom) {
    Dice dice(centre);
    const float scale = stage.PixelsPerUnit(centre);
    // The leaf's length in pixels, held between limits so that distant leaves stay visible and
    // near ones do not grow into slabs.
    const float leaf = std::clamp(scale * 0.24f, 4.5f, 10.f);
    // Enough leaves to cover the clump on screen: radii of 1 and 0.6 at 30 pixels to the unit give
    // 7.2-pixel leaves and 250 of them. The cap is applied before the cast to int. Out of view the
    // count is zero, though the loop still draws 8.
    const int leaves = stage.InView(centre, radii.x * 3)
                           ? int(std::min(24 * radii.x * radii.y * scale * scale / (leaf * leaf), 1000.f))
                           : 0;
    stage.AsOne([&] {
        // The core is smaller than the shell of leaves, which starts at 0.8, and fills the gaps
        // between them.
        stage.Ball(centre, radii * 0.72f, Material(Shift(green, -1.5f)).Unlined());
        for (int index = 0; index < leaves + 8; ++index) {
            const Vec3 outwards = dice.Direction();
            const Vec3 at = centre + outwards * radii * dice.Between(0.8f, 1.08f);
            const float tone = outwards.y > 0.5f ? 1.5f : outwards.y > 0.1f ? 0.6f : outwards.y > -0.4f ? -0.2f : -1.1f;
            // No flowers grow on the underside. CempakaGold is matched by value to flower
            // sparsely, at 6% instead of 40%.
            if (blossom != Clear && outwards.y > -0.4f && dice.Chance(blossom == CempakaGold ? 0.06f : 0.4f))
                Flower(stage, at + outwards * radii * 0.1f, leaf * 0.8f, blossom);
            else
                stage.Dab(at, {leaf * 1.15f, leaf * 0.62f}, -stage.Turn(outwards).x * 35 + dice.Around(22), outwards,
                          Shift(green, tone));
        }
    });
}

void Tree(Stage& stage, Vec3 foot, float height, Pixel green, Pixel blossom) {
    Dice dice(foot);
    const Vec3 fork = foot + Up * (height * 0.38f) + dice.Within({height * 0.04f, 0, 0});
    const float girth = height * 0.032f;
    stage.AsOne([&] {
        stage.Taper(foot, fork, {girth * 1.3f, girth * 0.85f}, Bark);
        stage.Taper(foot, foot + Up * (girth * 3), {girth * 2, girth * 1.1f}, Bark);
    });
    // Under 70 pixels tall, a tree makes do with 8 clumps, each 1.7 times larger to fill the same
    // crown.
    const bool distant = height * stage.PixelsPerUnit(foot) < 70;
    const int clumps = distant ? 8 : 24;
    for (int clump = 0; clump < clumps; ++clump) {
        const float outwards = std::sqrt((float(clump) + 0.3f) / float(clumps));
        // Clumps spread evenly over a disc and sink towards its rim, forming a dome. Adding foot.x
        // to the angle turns neighbouring trees differently.
        const Vec3 centre = foot + Heading(float(clump) * 137 + foot.x * 40) * (outwards * height * 0.42f) +
                            Up * (height * (0.9f - 0.36f * outwards * outwards + dice.Around(0.07f)));
        const float radius = height * dice.Between(0.09f, 0.16f) * (distant ? 1.7f : 1);
        // Every third clump gets a bough, 8 of 24, starting at or below the fork so that they do
        // not all spring from one point.
        if (clump % 3 == 2)
            Bough(stage, fork - Up * (girth * dice.Between(0.5f, 3)), centre, girth * 0.62f);
        Foliage(stage, centre, Vec3(1.1f, 0.62f, 1) * radius, Shift(green, float(clump % 3 - 1) * 0.4f), blossom);
    }
}

void TreeLine(Stage& stage, Vec3 from, Vec3 to, int count, float height) {
    Dice dice(from);
    for (int tree = 0; tree < count; ++tree) {
        // The half step centres each tree in its share of the line, before it is scattered.
        const Vec3 foot =
            glm::mix(from, to, (float(tree) + 0.5f) / float(count)) + dice.Within(Vec3(1, 0, 1) * height * 0.3f);
        const float tall = height * dice.Between(0.7f, 1.2f);
        if (dice.Chance(0.22f))
            CoconutPalm(stage, foot, tall * 1.4f, dice.Around(1.5f));
        else
            Tree(stage, foot, tall, dice.Chance(0.3f) ? FreshGreen : DeepGreen);
        Foliage(stage, foot + Right * (tall * 0.2f), Vec3(0.55f, 0.36f, 0.3f) * tall);
    }
}

void CoconutPalm(Stage& stage, Vec3 foot, float height, float lean) {
    constexpr int Sections = 7;
    const auto trunkAt = [&](int section) {
        const float share = float(section) / Sections;
        // The lean is strongest at the foot and fades to nothing at the top: halfway up, the trunk
        // has already moved 0.75 of `lean`. A negative value leans left.
        return foot + Up * (height * share) + Right * (lean * share * (2 - share));
    };
    stage.AsOne([&] {
        for (int section = 0; section < Sections; ++section)
            stage.Rod(trunkAt(section), trunkAt(section + 1), 0.14f, Shift(Plaster[0], -float(section % 2) * 0.6f));
    });
    const Vec3 top = trunkAt(Sections);
    stage.Ball(top - Up * 0.2f, {0.38f, 0.28f, 0.38f}, Gold[0]);
    Crown(stage, top, 14, {.Length = 3.3f, .Width = 0.45f, .Droop = 85, .Gaps = 1, .Sections = 10}, {-5, 80},
          DeepGreen);
}

void BananaPlant(Stage& stage, Vec3 foot, float height) {
    const Vec3 top = foot + Up * (height * 0.5f);
    stage.Taper(foot, top, Vec2(0.04f, 0.022f) * height, Hex(0x9aa858));
    // Fronds past 90 degrees tip back over the stem, so the middle of the plant is not left bare.
    Crown(stage, top, 9, {.Length = height * 0.68f, .Width = height * 0.09f, .Droop = 90, .Gaps = 0.2f, .Sections = 12},
          {45, 105}, FreshGreen);
}

void PottedPlant(Stage& stage, Vec3 foot, float height, Pixel blossom) {
    stage.Place(
        foot, 0,
        [&] {
            stage.Turned(Vec3(0), {{0.13f, 0}, {0.2f, 0.28f}, {0.23f, 0.28f}, {0.23f, 0.35f}, {0, 0.33f}},
                         Hex(0xc46a3c));
        },
        height);
    // A blossom colour also changes the shape, from bare fronds to a round bush reaching from the
    // soil to the full height.
    if (blossom != Clear)
        return Foliage(stage, foot + Up * (height * 0.66f), Vec3(height * 0.34f), DeepGreen, blossom);
    Crown(stage, foot + Up * (height * 0.33f), 13,
          {.Length = height * 0.8f, .Width = height * 0.06f, .Droop = 70, .Gaps = 0, .Sections = 6}, {55, 110},
          Leaf[2]);
}

void Hedge(Stage& stage, Vec3 from, Vec3 to, float height, Pixel blossom) {
    // The added 1 prevents division by zero and keeps the spacing below `height`, so bushes 1.5
    // times that wide overlap. A length of 5 at height 1 gives 7 bushes, one on each end.
    const int bushes = int(glm::length(to - from) / height) + 1;
    Dice dice(from);
    for (int bush = 0; bush <= bushes; ++bush)
        Foliage(stage, glm::mix(from, to, float(bush) / float(bushes)) + Up * (height * 0.4f),
                Vec3(0.75f, dice.Between(0.5f, 0.7f), 0.6f) * height, bush % 3 ? DeepGreen : FreshGreen,
                bush % 2 ? Clear : blossom);
}

void Tufts(Stage& stage, Vec3 centre, Vec2 spread, int count, float height, Pixel blossom) {
    Dice dice(centre);
    for (int tuft = 0; tuft < count; ++tuft) {
        const Vec3 foot = centre + dice.Within({spread.x, 0, spread.y});
        const float pixels = height * dice.Between(0.6f, 1.2f) * stage.PixelsPerUnit(foot);
        const Pixel green = dice.Chance(0.5f) ? FreshGreen : DeepGreen;
        // Three blades fan out by 24 degrees from the middle one.
        for (const float fan : {-1.f, 0.f, 1.f})
            stage.Dab(foot + Vec3(fan * 0.2f, 0.3f, 0) * height, {pixels * 1.2f, 1.6f + pixels * 0.06f},
                      90 - fan * 24 + dice.Around(8), Up, green);
        if (blossom != Clear && dice.Chance(0.4f))
            Flower(stage, foot + Up * height, std::max(pixels * 0.3f, 3.f), blossom);
    }
}

void FallenLeaves(Stage& stage, Vec3 centre, Vec2 spread, int count, Pixel color) {
    Dice dice(centre);
    for (int leaf = 0; leaf < count; ++leaf) {
        const Vec3 at = centre + dice.Within({spread.x, 0, spread.y}) + Up * 0.03f;
        // The extra pixel keeps distant leaves from shrinking to nothing.
        stage.Dab(at, Vec2(0.11f, 0.04f) * stage.PixelsPerUnit(at) + 1.f, dice.Around(20), Up,
                  Shift(color, -float(leaf % 2)));
    }
}

} // namespace Dovi::Art::Story
