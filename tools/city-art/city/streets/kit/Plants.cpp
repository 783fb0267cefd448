/*
 * Builds plants out of small marks that are piled up into larger masses. A Bough is a ball of
 * Sprigs, a Crown is rows of Boughs, a Canopy is six Crowns, and a Tree is a Canopy laid over a
 * Trunk; hedges and flower beds reuse the same small marks, while palms and banana trees are made
 * of Fronds. Chance comes from generators seeded with the arguments, so the same call gives the
 * same picture, and adding or moving a random draw changes all that is drawn after it. Later marks
 * cover earlier ones, so the order of drawing decides what is in front.
 */
#include "city/streets/kit/Plants.h"

#include "city/streets/kit/Surfaces.h"

#include <cmath>

namespace Dovi::Art::City::Outdoor {
namespace {

/// A few leaves, as the smallest unit of a crown.
void Sprig(Canvas& canvas, Point at, const Ramp& leaves, int step, bool leansLeft) {
    const int lean = leansLeft ? -1 : 1;
    // The top row shifts against the lean and the lower row with it, which tilts the sprig toward
    // its hanging tip.
    canvas.HLine(at.X - 1 - lean, at.Y - 1, 3, leaves[step]);
    canvas.HLine(at.X - 2, at.Y, 5, leaves[step]);
    canvas.HLine(at.X - 1 + lean, at.Y + 1, 3, leaves[step]);
    canvas.Dot(at.X + 2 * lean, at.Y + 2, leaves[step]);
    // The underside is one step darker but stops at 1, because step 0 is the outline colour, which
    // Canopy strips from its crowns.
    canvas.HLine(at.X - 1, at.Y + 2, 2, leaves[std::max(step - 1, 1)]);
}

/// One bough's ball of leaves, as bright overall as `light` says.
void Bough(Canvas& canvas, Point center, int radius, float light, const Growth& growth, Random& random) {
    // This dark ball shows between the sprigs, where there would otherwise be holes.
    canvas.Ellipse({center.X - radius, center.Y - radius + 2, 2 * radius, 2 * radius}, growth.Leaves[1]);
    // Rows go from the bottom up, so that upper leaves overlap lower ones.
    for (int dy = radius - 1; dy > -radius; dy -= 3)
        for (int dx = -radius + 1; dx < radius; dx += 3) {
            // Braces fix the order of the two random draws from left to right; as arguments in
            // parentheses their order could differ between compilers.
            const Point at{dx + random.Between(-1, 1), dy + random.Between(-1, 1)};
            if (at.X * at.X + at.Y * at.Y > radius * radius)
                continue;
            // Light comes from above and a little from the left: facing is 1 at the top of the
            // ball, 0.5 at its left edge and -1 at the bottom. With a light of 3.3 the top starts
            // from 4.55 and the bottom from 2.05, before the random part is added and the fraction
            // dropped.
            const float facing = float(-at.X - 2 * at.Y) / float(2 * radius);
            const int step = std::clamp(int(light + facing * 1.25f + random.Unit() * 0.5f), 1, 5);
            Sprig(canvas, center + at, growth.Leaves, step, at.X < 0);
        }
    // A blossom with no alpha ends the loop at once. Otherwise the number grows with the area, so
    // a radius of 10 gets 7 flowers and a radius of 5 gets 1, and they keep off the lower part of
    // the ball.
    for (int i = 0; growth.Blossom.A && i < radius * radius / 14; ++i) {
        const Point at = center + Point{random.Between(-radius, radius - 3), random.Between(-radius, radius / 3)};
        canvas.HLine(at.X - 1, at.Y, 3, growth.Blossom);
        canvas.VLine(at.X, at.Y - 1, 3, growth.Blossom);
        canvas.Dot(at.X, at.Y, growth.Heart);
    }
}

// A quadratic Bézier curve: halfway along, the ends weigh a quarter each and the control point a
// half, so the curve bends toward that point without reaching it.
Point Along(Point from, Point control, Point to, float t) {
    const auto mix = [t](int a, int b, int c) {
        return int(std::lround((1 - t) * (1 - t) * float(a) + 2 * t * (1 - t) * float(b) + t * t * float(c)));
    };
    return {mix(from.X, control.X, to.X), mix(from.Y, control.Y, to.Y)};
}

/// A long leaf that hangs on both sides of its rib, torn at every `tear`-th step.
void Frond(Canvas& canvas, Point root, Point bend, Point tip, int breadth, int tear, int step) {
    constexpr int Steps = 40;
    // The leaf gets a canvas of its own so that the outline runs round this leaf alone, not round
    // everything drawn so far.
    Canvas leaf(canvas.Width(), canvas.Height());
    // A leaf that mostly rises or falls spreads its blades sideways, and a flatter one spreads
    // them up and down.
    const bool upright = std::abs(tip.X) < std::abs(tip.Y) / 2;
    // Starting at step 6 of 40 leaves a bare stalk at the root.
    for (int i = Steps / 6; i <= Steps; ++i) {
        const float t = float(i) / Steps;
        const Point at = root + Along({}, bend, tip, t);
        const bool torn = (upright ? at.Y : at.X) % tear == 0;
        // The blade widens quickly, stays full in the middle and narrows at the tip: a breadth of
        // 6 gives 3 at the first step, 6 halfway and 1 at the end. A torn step keeps a third of
        // that.
        const int half = int(float(breadth) * std::min(1.f, 4.6f * t * (1.04f - t))) / (torn ? 3 : 1);
        const Point side = upright ? Point{half * 3 / 4, 0} : Point{0, half};
        leaf.Line(at, at + side, Foliage[step - 1]);
        // On a flat leaf the upper blade is half as long as the lower and one step lighter. The
        // rib is lighter still, so `step` has to lie from 1 to 4.
        leaf.Line(at, at - Point{side.X, side.Y / 2}, Foliage[step]);
    }
    leaf.Curve(root, root + bend, root + tip, Foliage[step + 1]);
    leaf.Outline(Foliage[1]);
    canvas.Blit(leaf, {});
}

Canvas Trunk(int width, int height) {
    const int girth = std::max(5, width / 12), middle = width / 2, fork = height * 3 / 5;
    Canvas trunk(width, height);
    trunk.Curve({middle - 1, height - 8}, {middle - 2, fork - 4}, {middle - width / 3, 6}, Wood[1], girth / 2);
    trunk.Curve({middle + 1, height - 8}, {middle + 2, fork - 8}, {middle + width / 3, 2}, Wood[0], girth / 2);
    trunk.Paint({0, 0, width, height - 1}, [&](int x, int y) {
        // The lowest rows spread into a foot 2 to 4 pixels wider, and above the fork the trunk
        // thins to two thirds of its girth.
        const int flare = std::max(y - height + 6, 0) / 2, breadth = (y < fork ? girth * 2 / 3 : girth) + 2 * flare;
        const int across = x - middle + breadth / 2;
        if (across < 0 || across >= breadth)
            return Clear;
        // Splits the trunk into thirds lit from the left: with a breadth of 9, columns 0 to 2 give
        // 2, columns 3 to 5 give 1 and the rest give 0.
        const int lit = 2 - 3 * across / breadth;
        return y > height - 11 ? Whitewash[Deep + lit] : Wood[lit - (Noise(x * 4, y, 5) > 0.65f)];
    });
    trunk.Outline(WarmInk);
    // Everything above the fork lies in the shade of the crown.
    Darken(trunk, {0, 0, width, fork});
    return trunk;
}

/// Several crowns in tiers, each shading those below, so that a big tree is not one ball.
Canvas Canopy(Point size, const Growth& growth, int seed) {
    // The middle of each lobe and its size, in hundredths of the whole.
    constexpr Box Lobes[] = {{52, 68, 56, 50}, {75, 70, 50, 52}, {25, 72, 50, 52},
                             {70, 42, 52, 52}, {30, 44, 54, 52}, {50, 26, 54, 50}};
    Canvas canopy(size.X, size.Y);
    Random random(std::uint32_t(seed + size.X));
    for (const Box& lobe : Lobes) {
        Canvas crown = Crown({size.X * lobe.W / 100 + 4, size.Y * lobe.H / 100 + 6}, growth, random.Between(0, 99));
        const Point corner{size.X * lobe.X / 100 - crown.Width() / 2,
                           size.Y * lobe.Y / 100 - crown.Height() / 2 + random.Between(0, 3)};
        // Without its own outline a crown merges with its neighbours, and only the finished canopy
        // is outlined.
        crown.Replace(growth.Leaves[0], Clear);
        Canvas shade = crown;
        shade.Filter(shade.Bounds(),
                     [&](int, int, Pixel leaf) { return leaf.A ? growth.Leaves[0].WithAlpha(110) : Clear; });
        // The crown's silhouette falls a little right and down on the crowns already laid, so it
        // has to come before the crown itself.
        canopy.BlitInside(shade, corner + Point{1, 3});
        canopy.Blit(crown, corner);
    }
    canopy.Outline(growth.Leaves[0]);
    return canopy;
}

} // namespace

Canvas Crown(Point size, const Growth& growth, int seed) {
    Canvas crown(size.X, size.Y);
    Random random(std::uint32_t(seed * 31 + size.X));
    const int radius = std::clamp(std::min(size.X, size.Y) / 5, 4, 10);
    // Keeps the boughs' centres a radius and 4 pixels from the edge, which leaves room for jitter
    // and the outline. A size of 60 by 40 gives a radius of 8 and a reach of 18 by 8.
    const Point reach{std::max(size.X / 2 - radius - 4, 1), std::max(size.Y / 2 - radius - 4, 1)};
    const int rows = 2 * reach.Y / radius + 1;
    for (int row = rows; row >= 0; --row) {
        const float down = 1.9f * float(row) / float(rows) - 0.95f;
        // The lower half narrows less than the upper, so the crown sits broad: the span is about
        // 0.71 in the bottom row and 0.43 in the top one.
        const float span = std::sqrt(1 - down * down * (down > 0 ? 0.55f : 0.9f));
        // The count is at least 1, since `across` divides by it.
        const int count = int(span * float(2 * reach.X) / (1.35f * float(radius))) + 1;
        for (int i = count; i >= 0; --i) {
            const float across = span * (2 * float(i) / float(count) - 1);
            const Point center{size.X / 2 + int(across * float(reach.X)) + random.Between(-1, 1),
                               size.Y / 2 + int(down * float(reach.Y)) + random.Between(-2, 1)};
            Bough(crown, center, radius - random.Between(0, 1), 3.3f - 0.55f * across - 0.85f * down, growth, random);
        }
    }
    crown.Outline(growth.Leaves[0]);
    return crown;
}

Prop Bush(Point size, const Growth& growth, int seed) {
    const Canvas crown = Crown(size, growth, seed);
    // Crown leaves a margin round its leaves; cropping puts the lowest leaf on the bottom row.
    return Grounded(crown.Cropped(crown.DrawnBounds()));
}

Prop Tree(int width, int height, const Growth& growth, int seed) {
    constexpr int ShadowDepth = 7;
    // At least 20 rows stay free for the trunk. A tree of 80 by 90 gets a crown of 64 rows and a
    // trunk of 48, whose boughs reach 22 rows up into the leaves.
    const int crownHeight = std::min(width * 4 / 5, height - 20);
    Canvas tree(width, height + ShadowDepth);
    Patch(tree, {4, height - 11, width - 4, 11 + ShadowDepth},
          [](int x, int y) { return Noise(x, y * 2, 5, 7) > 0.76f ? Clear : CastShadow; });
    tree.Stand(Trunk(width, height - crownHeight * 2 / 3), {width / 2, height});
    tree.Blit(Canopy({width, crownHeight}, growth, seed), {});
    return tree;
}

Prop BananaTree() {
    Canvas tree(68, 70);
    const Point top{34, 36};
    tree.Ellipse({22, 64, 32, 6}, CastShadow);
    Frond(tree, top, {-4, -22}, {-11, -33}, 6, 7, 3);
    Frond(tree, top, {8, -28}, {26, -26}, 6, 8, 3);
    Post(tree, {31, 34, 7, 34}, Shades(0x9cae58));
    tree.Line({32, 52}, {35, 66}, Wood[2]);
    tree.Blit(Sheet(R"(..AA.. .ADDA. ADEDCA ACDCDA ADEDCA .ACCA. ..rr.. .rssr. .rsrr. ..rr..)"), {37, 40});
    // The fronds from here on hang in front of the stem and the fruit, and the two drawn earlier
    // stay behind them.
    Frond(tree, top, {-16, -26}, {-31, -14}, 6, 9, 4);
    Frond(tree, top, {20, -16}, {31, 2}, 6, 7, 3);
    Frond(tree, top, {-18, -9}, {-27, 8}, 6, 6, 3);
    Frond(tree, top, {2, -18}, {7, -32}, 6, 11, 4);
    return tree;
}

Prop CoconutPalm(int height, int lean) {
    Canvas palm(76, height);
    // The lean is split between both ends to keep the palm centred: a lean of 10 puts the top at
    // 43 and the foot at 33.
    const Point top{38 + lean / 2, 22}, foot{38 - lean / 2, height - 2};
    palm.Curve(foot, {foot.X, height / 2}, top, Wood[2], 3);
    // Rings the bark at every fourth row. It runs over the whole canvas, so it has to come before
    // the fronds.
    palm.Filter(palm.Bounds(), [](int, int y, Pixel bark) { return bark.A && y % 4 == 0 ? Wood[1] : bark; });
    palm.Outline(Wood[0]);
    for (int side : {1, -1}) {
        const int step = side < 0 ? 4 : 3;
        Frond(palm, top, {14 * side, -2}, {19 * side, 17}, 5, 2, step - 1);
        Frond(palm, top, {5 * side, -19}, {18 * side, -17}, 5, 2, step);
        Frond(palm, top, {18 * side, -15}, {29 * side, 2}, 6, 2, step);
    }
    Ball(palm, {top.X - 5, top.Y, 6, 6}, Shades(0x9cae58));
    Ball(palm, {top.X, top.Y + 1, 6, 6}, Bamboo);
    return palm;
}

Prop PottedPlant(int kind) {
    constexpr std::array Greens{
        R"(.....A...... ....ADA..A.. .A..ADA.ADA. ADA.AECAACA. ADCAADCADCA. .AECADBADBA. .ADCAECAEBA. ..ADBDBDCA..
           ..ACBDBCBA.. ...ABCBBA...)",
        R"(...ss..ss... ..stts.sts.. .AsztCAsszA. ADCssDCAssCA ACDCBssCDCBA .ACBstzsCBA. ADDCBssBCCBA .AACCBCBBAA.
           ...ABBBBA...)",
        R"(....AAA..... .AAADEDA.AA. ADEDADCAADDA ADDCCACADCCA .ACCABAACCA. AAAADDCABAAA ADDADECCACCA ACCAACCBABBA
           .AA.ABBA.AA.)",
        R"(..w...y..... .wyw.yzy.w.. .AwCAAyAwyw. ADCDCADCAwA. ACvwCDCBCCBA .AwywCBwCBA. ..AwBCwywA.. ...ABBBwA...)"};
    constexpr std::array Pots{Clay, Cobalt, Whitewash};
    // The plant and the pot repeat at different rates, 4 and 3, so a pairing comes back only after
    // 12 kinds.
    const Canvas green = Sheet(Greens[kind % Greens.size()]);
    Canvas plant(12, green.Height() + 7);
    plant.Blit(green, {});
    plant.Stand(Painted(".0000000000. .0444433320. ..01111110.. ..04333220.. ..04333220.. ...033220... ...000000...",
                        Pots[kind % Pots.size()]),
                {6, plant.Height()});
    return Grounded(plant);
}

Prop Planter(int width, const Growth& growth) {
    Canvas planter(width, 24);
    planter.Blit(Hedge(width, 20, growth), {});
    // The box starts 5 rows above the hedge's lower edge and hides its underside.
    Slab(planter, {1, 15, width - 2, 9}, Whitewash);
    planter.HLine(2, 18, width - 4, Whitewash[Dim]);
    return Grounded(planter);
}

Canvas Hedge(int width, int height, const Growth& growth) {
    constexpr int Radius = 5, Margin = Radius + 3;
    Canvas hedge(width, height);
    Random random(std::uint32_t(width + height));
    // The margin keeps whole boughs inside the canvas. A height of 20 gives rows at 12 and 7, with
    // a light of 2.5 and 3.25, so the top is brighter.
    for (int y = height - Margin; y >= Margin - 2; y -= Radius)
        for (int x = Margin; x <= width - Margin; x += Radius + 1)
            Bough(hedge, {x, y + random.Between(0, 2)}, Radius, 4.3f - 3 * float(y) / float(height), growth, random);
    hedge.Outline(growth.Leaves[0]);
    return hedge;
}

Canvas FlowerBed(Point size, Pixel first, Pixel second) {
    Canvas bed(size.X, size.Y);
    Random random(std::uint32_t(size.X * size.Y));
    for (int y = 4; y < size.Y - 3; y += 3)
        for (int x = 4; x < size.X - 4; x += 4) {
            const float across = float(2 * x - size.X) / float(size.X - 6),
                        down = float(2 * y - size.Y) / float(size.Y - 5);
            // Only points inside an ellipse are planted, which rounds off the bed.
            if (across * across + down * down > 1)
                continue;
            const Point at{x + random.Between(-1, 1), y + random.Between(-1, 0)};
            Sprig(bed, at, Foliage, random.Between(2, 4), x % 8 == 0);
            // Noise, unlike a random draw per flower, gives neighbours the same colour, so the two
            // colours grow in drifts.
            const Pixel petal = Noise(x, y, 9, 3) > 0.5f ? first : second;
            if (random.Chance(0.55f))
                bed.Blit(Sheet(".1. 1z1 .1.", Legend().With('1', petal)), at - Point{1, 3});
        }
    bed.Outline(Foliage[1]);
    return bed;
}

} // namespace Dovi::Art::City::Outdoor
