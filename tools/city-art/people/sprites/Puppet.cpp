/*
 * Builds every townsperson from one jointed figure, dressed by a `Look`. The idle and walk sheets
 * each supply a list of poses, and a shared routine assembles every pose in eight facings. A cell
 * is layered from the far side to the near: far arm, legs, torso, near arm, face, then head. Only
 * five views are drawn; the three westward ones are mirrored. Strip panels and stances are both
 * indexed by `View`, so their orders must agree with the enum.
 */
#include "people/sprites/Puppet.h"

#include "people/cel/Cel.h"
#include "people/cel/Inking.h"
#include "people/cel/Strip.h"

#include <cmath>

namespace Dovi::Art::People {

namespace {

constexpr int CellWidth = 32, CellHeight = 38, Facings = 8;
// Heads and torsos are 16 wide, so starting at column 8 centres them in a cell of 32. Mirroring a
// cell therefore keeps the figure in place.
constexpr Point HeadCorner{8, 1}, FaceCorner{8, 6}, TorsoCorner{8, 18}, SkirtCorner{8, 26}, GestureCorner{20, 11};
constexpr int ShoulderY = 19, HipY = 27, AnkleY = 35;

enum View { South, SouthEast, East, NorthEast, North };

enum class Expression { Calm, Blink, Glad };

/// A limb's swing, from -1 behind to 1 ahead, and how many pixels its foot is off the ground.
struct Step {
    float Swing = 0;
    int Lift = 0;
};

struct Pose {
    int HeadDip = 0, TorsoDip = 0;
    Expression Face = Expression::Calm;
    Step Near, Far;
};

/// Where a view has its limbs, and how far a full stride carries a foot across the picture.
struct Stance {
    int NearHip, FarHip, NearShoulder, FarShoulder;
    Vec2 Stride;
    /// Which way the toes point: the pixels by which a shoe sticks out to the right.
    int Toe;
};

// In `View` order. Hips are the left column of a leg four wide, so 12 and 16 meet at the middle of
// the cell, and from the east both legs share column 14.
constexpr Stance Stances[] = {
    {12, 16, 9, 21, {0, 1}, 0},         {12, 16, 10, 20, {2.4f, 0.8f}, 1}, {14, 14, 15, 15, {4, 0}, 2},
    {16, 12, 20, 10, {2.4f, -0.8f}, 1}, {12, 16, 9, 21, {0, -1}, 0},
};

// The head sinks a frame before the torso and rises a frame after it, which makes the breath roll
// through the body. The blink falls on the sixth frame, while only the head is down.
constexpr Pose Breathing[] = {{}, {}, {1, 0}, {1, 1}, {1, 1}, {1, 0, Expression::Blink}, {}, {}};
// For three frames the foot stays on the ground and slides from ahead to behind; for the next
// three it is lifted and brought forward, highest at the fifth. The sequence then joins up with
// its start.
constexpr Step Gait[] = {{1, 0}, {0.4f, 0}, {-0.4f, 0}, {-1, 1}, {-0.4f, 3}, {0.5f, 2}};
// The body is lowest when the legs are furthest apart, once for each half of the gait.
constexpr int GaitDip[] = {1, 0, 0};

/// `Y` and `V` are an eye and its glint, `Z` and `U` the row that a blink leaves. `X` is the mouth, `S` its corners and
/// `T` where it opens.
constexpr std::string_view FaceStrip = R"(
    ...qqqqqqqqqq...|...qqqqqqqqqq...|...qqqqqqqqqq...|...qqqqqqqqqq...|...qqqqqqqqqq...
    ..qqqqqqqqqqqp..|..qqqqqqqqqqqp..|...qqqqqqqqqqq..|..qqqqqqqqqqqp..|..qqqqqqqqqqqp..
    ..qqqqqqqqqqqp..|..qqqqqqqqqqqp..|...qqqqqqqqqqq..|..qqqqqqqqqqqp..|..qqqqqqqqqqqp..
    ..qqqqqqqqqqqp..|..qqqqqqqqqqqp..|...qqqqqqqqqqq..|..qqqqqqqqqqqp..|..qqqqqqqqqqqp..
    ..qqYYqqqqYYqp..|..qqqqYYqqqYYp..|...qqqqqqqYYqq..|..qqqqqqqqqqqp..|..qqqqqqqqqqqp..
    .qpqVYqqqqVYqpp.|..qpqqVYqqqVYp..|...qqqqpqqVYqq..|..qqqqqqqqqqpp..|.qqqqqqqqqqqqpp.
    .ppqZUqqqqZUqpo.|..qoqqZUqqqZUp..|...qqqqoqqZUqq..|..pppppppppqop..|.pppppppppppppo.
    ..qRRqSqqSqRRp..|...pqRRSqqSqRR..|....ppppqRRSqq..|...pppppppppqp..|..pppppppppppp..
    ..pqqqqXXqqqpp..|...pqqqqXXqqqp..|.....pppqqqqXX..|....ppppppqqp...|...pppppppppp...
    ...pqqqTTqqpp...|....pqqqTTqqp...|......oppqqqT...|.....oooopppp...|.....oooooo.....
    ....pppppppp....|.....ppppppp....|......oopppp....|......pppoo.....|......pppo......
    ......oooo......|......oooo......|......ppo.......|......pppo......|......pppo......)";

/// Seen from the front and from the side. `*` is the check of a sarong, and `=` a sandal.
constexpr std::string_view SkirtStrip = R"(
    ...766*666*55...|.....66*6655....
    ...766*666*55...|.....66*6655....
    ...**********...|....********....
    ...766*566*55...|....766*6555....
    ...766*566*54...|....766*6554....
    ...766*565*54...|....766*5554....
    ...**********...|....********....
    ..7665*565*544..|...7665*55544...
    ..5555*555*444..|...5555*55444...
    ....pq....pp....|.......pqq......
    ....===..===....|......======....)";

Pixel Of(const Ramp& material, Tone tone) {
    return material[int(tone)];
}

// Entry 0 is left out, so the letters for hair and clothes begin at entry 1. Skin is passed whole
// instead.
Ramp Surface(const Ramp& material) {
    return {material[1], material[2], material[3], material[4]};
}

Legend BodyLegend(const Look& look) {
    return Legend().With("0123", Surface(look.Hair)).With("4567", Surface(look.Top)).With("nopq", look.Skin);
}

Canvas FaceOf(const Look& look, View view, Expression expression) {
    const Pixel skin = Of(look.Skin, Tone::Base), lip = Mix(Of(look.Skin, Tone::Deep), Red[2], 0.3f);
    // The ramp's places answer to `YVZU`. A blink paints the eye and its glint as skin and inks
    // the row below, so the lid appears to close downwards.
    const Ramp eyes = expression == Expression::Blink ? Ramp{skin, skin, Ink, Ink} : Ramp{Ink, White, Wood[1], Wood[0]};
    const Ramp mouth =
        expression == Expression::Glad ? Ramp{Red[0], lip, Red[2]} : Ramp{lip, Of(look.Skin, Tone::Shade), skin};
    return Strip(FaceStrip,
                 BodyLegend(look).With("YVZU", eyes).With("XST", mouth).With('R', Mix(skin, Red[2], 0.25f)))[view];
}

int Rounded(float value) {
    return int(std::lround(value));
}

void DrawLeg(Canvas& cell, const Look& look, const Stance& stance, int hipX, Step step, Tone tone) {
    constexpr int Width = 4;
    const int reach = Rounded(stance.Stride.x * step.Swing);
    // Swing moves the foot up or down the picture and lift raises it. The cap stops a forward step
    // from sinking below the ground: facing south, a swing of 1 would give row 36 but stays at 35.
    // At a swing of -1 and a lift of 1 the ankle is at 33.
    const int ankle = std::min(AnkleY, AnkleY + Rounded(stance.Stride.y * step.Swing) - step.Lift);
    // Added along the leg as 4t(1 - t), which is nothing at the hip and ankle and whole halfway
    // down. From the east, a lift of 3 pushes the knee 4 * 3 / 6 = 2 pixels forward.
    const float knee = stance.Stride.x * float(step.Lift) / 6;
    for (int y = HipY; y < ankle; ++y) {
        const float t = float(y - HipY) / float(ankle - HipY);
        const int x = hipX + Rounded(float(reach) * t + knee * 4 * t * (1 - t));
        cell.HLine(x, y, Width, Of(look.Bottom, tone));
        // The right edge is one step darker in the first two rows and two steps below them, so
        // `tone` must stand at least two places into the ramp.
        cell.Dot(x + Width - 1, y, look.Bottom[int(tone) - (y > HipY + 1 ? 2 : 1)]);
    }
    cell.HLine(hipX + reach, ankle, Width - 1 + stance.Toe, Of(look.Shoes, tone));
    cell.HLine(hipX + reach, ankle + 1, Width - 1 + stance.Toe, look.Shoes[int(tone) - 2]);
}

void DrawLegs(Canvas& cell, const Look& look, View view, const Pose& pose) {
    if (look.Wears == Legwear::Trousers) {
        const Stance& stance = Stances[view];
        // The far leg goes first so that the near one overlaps it. It is darkened only in turned
        // views; seen straight from the front or back, neither leg is further away.
        DrawLeg(cell, look, stance, stance.FarHip, pose.Far, stance.Toe ? Tone::Shade : Tone::Base);
        DrawLeg(cell, look, stance, stance.NearHip, pose.Near, Tone::Base);
        return;
    }
    const Pixel check = Of(look.Bottom, look.Wears == Legwear::Sarong ? Tone::Deep : Tone::Base);
    // The skirt reuses the top's letters, so they are given the lower garment's colours here. The
    // pose plays no part: a skirt stays still while its wearer walks.
    const Legend legend = BodyLegend(look).With("4567", Surface(look.Bottom)).With('*', check);
    cell.Blit(Strip(SkirtStrip, legend.With('=', Of(look.Shoes, Tone::Shade)))[view == East], SkirtCorner);
}

/// An arm swings against the leg on its own side.
void DrawArm(Canvas& cell, const Look& look, const Stance& stance, Point shoulder, Step leg) {
    constexpr int SleeveLength = 4;
    const Vec2 swing = -stance.Stride * leg.Swing;
    // An arm swung sideways looks shorter and one swung down the picture longer. From the east a
    // full stride gives 8 - 4 / 4 = 7 rows; from the south the length runs from 7 to 9.
    const int length = 8 + Rounded(swing.y - std::abs(swing.x) / 4);
    Canvas arm(CellWidth, CellHeight);
    for (int row = 0; row < length; ++row) {
        // Sleeves are dereferenced unchecked, so callers must first make sure that the look has
        // them.
        const Ramp& material = row < SleeveLength ? *look.Sleeves : look.Skin;
        const Point at = shoulder + Point{Rounded(swing.x * float(row) / float(length)), row};
        arm.Dot(at.X, at.Y, Of(material, row < SleeveLength ? Tone::Light : Tone::Base));
        arm.Dot(at.X + 1, at.Y, Of(material, row < SleeveLength ? Tone::Base : Tone::Shade));
    }
    // A shoulder is round on its outer side.
    arm.Set(shoulder.X + (shoulder.X >= CellWidth / 2), shoulder.Y, Clear);
    Canvas edge = arm;
    edge.Outline(Ink.WithAlpha(90));
    // Clearing everything down to the shoulder row keeps the edge from cutting the arm off from
    // the torso.
    edge.Erase({0, 0, CellWidth, shoulder.Y + 1});
    cell.BlitInside(edge);
    cell.Blit(arm, {});
}

Canvas Assemble(const Look& look, View view, const Pose& pose, bool gesturing = false) {
    const Legend legend = BodyLegend(look);
    const Stance& stance = Stances[view];
    const Point torsoDip{0, pose.TorsoDip}, headDip{0, pose.HeadDip};
    Canvas cell(CellWidth, CellHeight);

    // The raised arm takes the far arm's place, behind the body. A look without sleeves has its
    // resting arms in the torso strip.
    if (gesturing)
        cell.Blit(Sheet(look.Gesture, legend), GestureCorner);
    else if (look.Sleeves)
        DrawArm(cell, look, stance, Point{stance.FarShoulder, ShoulderY} + torsoDip, pose.Far);
    DrawLegs(cell, look, view, pose);
    cell.Blit(Strip(look.Torso, legend)[view], TorsoCorner + torsoDip);
    if (look.Sleeves)
        DrawArm(cell, look, stance, Point{stance.NearShoulder, ShoulderY} + torsoDip, pose.Near);
    cell.Blit(FaceOf(look, view, pose.Face), FaceCorner + headDip);
    cell.Blit(Strip(look.Head, legend)[view], HeadCorner + headDip);
    return Inked(cell);
}

Canvas FacingSheet(const Look& look, std::span<const Pose> poses) {
    Canvas sheet(CellWidth * int(poses.size()), CellHeight * Facings);
    for (int facing = 0; facing < Facings; ++facing)
        for (int frame = 0; frame < int(poses.size()); ++frame) {
            // Facings 5, 6 and 7 borrow views 3, 2 and 1, so south-west is south-east seen in a
            // mirror.
            const bool westward = facing > North;
            const Canvas cell = Assemble(look, View(westward ? Facings - facing : facing), poses[frame]);
            sheet.Blit(westward ? cell.FlippedX() : cell, {frame * CellWidth, facing * CellHeight});
        }
    return sheet;
}

} // namespace

Canvas IdleSheet(const Look& look) {
    return FacingSheet(look, Breathing);
}

Canvas WalkSheet(const Look& look) {
    constexpr std::size_t Frames = std::size(Gait), Half = Frames / 2;
    std::vector<Pose> poses;
    for (std::size_t frame = 0; frame < Frames; ++frame) {
        const int dip = GaitDip[frame % Half];
        // The far limb runs half a cycle behind: while the near foot is at frame 0, fully ahead,
        // the far one is at frame 3, fully behind.
        poses.push_back({.HeadDip = dip, .TorsoDip = dip, .Near = Gait[frame], .Far = Gait[(frame + Half) % Frames]});
    }
    return FacingSheet(look, poses);
}

Canvas ReactionPose(const Look& look) {
    return Assemble(look, SouthEast, {.Face = Expression::Glad}, true);
}

} // namespace Dovi::Art::People
