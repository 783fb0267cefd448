/*
 * Draws townspeople from simple solids and makes small flat pictures of Dovi and some animals from
 * rows of letters. A person is built upwards from the height of the hips, which the pose sets;
 * legs, arms, head and creases are all placed from that height and from the same lean, so the body
 * stays joined when either changes. The front of a body is towards negative z. Fine strokes are
 * added only when the stage shows enough pixels per unit for them to read.
 */
#include "story/kit/Folk.h"

#include "common/Sheet.h"
#include "story/kit/Materials.h"

namespace Dovi::Art::Story {
namespace {

constexpr Pixel Complexion = Hex(0xdca06c);
constexpr Pixel BlackHair = Hex(0x382a34);
constexpr Pixel HairSheen = Hex(0x7a6068);

/// A point just proud of an upright body of radius `radius` at `height`, `around` degrees from its front.
Vec3 OnBody(float around, float height, float radius) {
    // At 0 degrees this is the front, at 90 the side towards positive x, at 180 the back; negative
    // angles go round the other side.
    return Vec3(Sin(around) * radius, height, -Cos(around) * radius);
}

// Under a cap only the nape and ears are drawn, since the cap hides the crown. The last flag adds
// the combed highlights and is for heads large enough to show them.
void Hair(Stage& stage, Vec3 centre, bool capped, bool close) {
    stage.AsOne([&] {
        // Down to the nape and over the ears, so that from behind it is a head of hair, not a cap.
        stage.Ball(centre + Vec3(0, -0.03f, 0.055f), {0.135f, 0.11f, 0.1f}, BlackHair);
        if (capped)
            return;
        // The main mass sits behind the middle of the head: its front reaches z -0.098 while the
        // face reaches -0.125, so the face stays bare.
        stage.Ball(centre + Vec3(0, 0.05f, 0.04f), {0.148f, 0.125f, 0.138f}, BlackHair);
        stage.Ball(centre + Vec3(-0.035f, 0.11f, -0.05f), {0.1f, 0.05f, 0.065f}, BlackHair);
        stage.Ball(centre + Vec3(0.06f, 0.12f, -0.035f), {0.08f, 0.045f, 0.07f}, BlackHair);
        // Tufts that break the round of the crown.
        stage.Ball(centre + Vec3(-0.05f, 0.17f, 0.06f), {0.05f, 0.035f, 0.06f}, BlackHair);
        stage.Ball(centre + Vec3(0.07f, 0.15f, 0.1f), {0.045f, 0.035f, 0.05f}, BlackHair);
        stage.Ball(centre + Vec3(-0.125f, 0.05f, 0.09f), {0.03f, 0.04f, 0.04f}, BlackHair);
    });
    // The ears reach 0.153 to the side, just past the hair's 0.148, or they would vanish inside
    // it.
    for (const float side : {-1.f, 1.f})
        stage.Ball(centre + Vec3(side * 0.128f, -0.02f, 0.01f), {0.025f, 0.04f, 0.03f}, Complexion);
    if (capped || !close)
        return;
    // Where the light from the upper left catches the crown, it shows the way the hair is combed.
    for (const float lock : {-0.1f, -0.06f, -0.02f})
        for (const float z : {-0.06f, 0.1f})
            stage.Line(centre + Vec3(lock, 0.17f + lock * 0.3f, z),
                       centre + Vec3(lock * 1.45f, 0.1f + lock * 0.5f, z * 1.4f), HairSheen);
}

// Detail comes in steps of scale. Head calls this above 22 pixels per unit, which gives brows and
// a stroke for each eye; above 28 a mouth is added, and above 34 the strokes give way to whites
// with pupils.
void Face(Stage& stage, Vec3 centre, float pixels) {
    constexpr Pixel Brow = Hex(0x2a1c22), Lip = Hex(0x9c5a44);
    for (const float side : {-1.f, 1.f}) {
        // Just inside the front of the head, whose depth from the centre is 0.125.
        const Vec3 eye = centre + Vec3(side * 0.048f, 0.005f, -0.122f);
        if (pixels > 34) {
            stage.Dab(eye + Vec3(side * 0.01f, 0, 0.002f), {1.4f, 1.1f}, 0, -Away, Plaster[3]);
            // The pupil lies slightly in front of the white and a little nearer the nose, so that
            // it is not hidden and the gaze does not spread.
            stage.Dab(eye + Vec3(-side * 0.004f, 0, -0.004f), {1.1f, 1.3f}, 0, -Away, Ink);
        } else {
            stage.Line(eye + Vec3(0, 0.008f, 0), eye + Vec3(0, -0.012f, 0.004f), Ink);
        }
        stage.Line(eye + Vec3(side * -0.02f, 0.04f, -0.002f), eye + Vec3(side * 0.03f, 0.035f, 0.004f), Brow);
    }
    if (pixels > 28)
        stage.Line(centre + Vec3(-0.022f, -0.075f, -0.112f), centre + Vec3(0.022f, -0.072f, -0.112f), Lip);
}

void Head(Stage& stage, Vec3 centre, const Townsperson& who) {
    const bool veiled = who.Head == Headwear::Headscarf;
    const float pixels = stage.PixelsPerUnit(centre);
    stage.Ball(centre, {0.125f, 0.14f, 0.125f}, Complexion);
    if (veiled) {
        // The scarf is a paler mix of the top's colour, so it matches whatever the person wears.
        const Pixel covering = Mix(who.Top, Plaster[3], 0.55f), fold = Mix(covering, Ink, 0.3f);
        stage.AsOne([&] {
            // Set back so that its front stops at z -0.09 and the face shows through, as with the
            // hair.
            stage.Ball(centre + Vec3(0, 0.01f, 0.045f), {0.148f, 0.175f, 0.135f}, covering);
            stage.Turned(centre + Vec3(0, -0.38f, 0.01f),
                         {{0.12f, -0.06f}, {0.22f, 0.08f}, {0.17f, 0.2f}, {0.1f, 0.28f}}, covering);
        });
        // The cloth falls from the pin under the chin in folds, and its edge frames the face.
        if (pixels > 18) {
            for (const float around : {25.f, 70.f, 150.f, 210.f, 290.f, 335.f})
                stage.Line(centre + OnBody(around, -0.16f, 0.16f), centre + OnBody(around * 0.95f, -0.4f, 0.225f),
                           fold);
            stage.Line(centre + Vec3(-0.1f, 0.1f, -0.09f), centre + Vec3(0.1f, 0.1f, -0.09f), fold);
        }
    } else {
        Hair(stage, centre, who.Head == Headwear::Peci, pixels > 22);
    }
    // The cap starts 0.08 above the middle of the head, clear of the eyes, and its profile ends at
    // radius 0 to close the flat top.
    if (who.Head == Headwear::Peci) {
        stage.Turned(centre + Vec3(0, 0.08f, 0.02f), {{0.148f, 0}, {0.138f, 0.12f}, {0, 0.12f}}, Ink);
        if (pixels > 22)
            stage.Line(centre + OnBody(-140, 0.1f, 0.152f) + Vec3(0, 0, 0.02f),
                       centre + OnBody(140, 0.1f, 0.152f) + Vec3(0, 0, 0.02f), Hex(0x5a4a5c));
    }
    // Unlike the cap, this hat goes over a full head of hair. Its cone spreads to 0.34, well
    // beyond the head.
    if (who.Head == Headwear::FarmersHat)
        stage.Turned(centre + Up * 0.07f, {{0, 0}, {0.34f, 0}, {0, 0.2f}}, Wood[4]);
    if (pixels > 22)
        Face(stage, centre, pixels);
}

// The balls at root and joint round off the bend, where two tapers alone would leave a notch.
// Girths shrink steadily through the joint, 0.88, 0.86, then 0.84 of the start. Nothing closes the
// far end, so the caller covers it with a hand or a shoe.
void Limb(Stage& stage, Vec3 root, Vec3 joint, Vec3 end, float girth, Pixel upper, Pixel lower) {
    stage.Ball(root, Vec3(girth), upper);
    stage.Taper(root, joint, {girth, girth * 0.88f}, upper);
    stage.Ball(joint, Vec3(girth * 0.86f), upper);
    stage.Taper(joint, end, {girth * 0.84f, girth * 0.7f}, lower);
}

/// Where the arms go: hanging, swinging, or with the elbows on a table in front.
void Arms(Stage& stage, float shoulders, float side, float stride, float lean, const Townsperson& who) {
    const bool seated = who.Pose == Stance::Seated;
    // The shoulder moves forward by the full lean to stay with the upper body of someone seated.
    const Vec3 shoulder(side * 0.18f, shoulders, -lean);
    // The stride arrives already signed by side, and the arm swings against the leg on its own
    // side. For side 1 at 0.22 the foot is 0.22 behind and the hand about 0.25 in front.
    const Vec3 elbow =
        seated ? shoulder + Vec3(side * 0.05f, -0.2f, -0.2f) : shoulder + Vec3(side * 0.05f, -0.25f, -stride * 0.4f);
    // Seated, the forearm runs forward almost level and the hands draw in. A stride of exactly 0
    // means standing, with the arm hanging slightly bent.
    const Vec3 hand =
        seated ? elbow + Vec3(-side * 0.1f, 0.03f, -0.2f)
               : elbow + (stride == 0 ? Vec3(-side * 0.04f, -0.22f, -0.06f) : Vec3(0, -0.22f, -stride * 0.5f - 0.05f));
    // The headwear also decides the sleeves: bare hair or a farmer's hat goes with bare forearms,
    // a scarf or cap with long sleeves.
    const bool sleeveless = who.Head == Headwear::Hair || who.Head == Headwear::FarmersHat;
    Limb(stage, shoulder, elbow, hand, 0.06f, who.Top, sleeveless ? Complexion : who.Top);
    stage.Ball(hand, Vec3(0.045f), Complexion);
}

// Works out its own stride from the pose, with the same 0.22 that Person gives the arms, so change
// both together.
void Legs(Stage& stage, float hips, float side, const Townsperson& who, Pixel legwear) {
    const bool seated = who.Pose == Stance::Seated;
    const float stride = who.Pose == Stance::Walking ? side * 0.22f : 0;
    const Vec3 hip(side * 0.085f, hips, 0);
    // Seated, the thigh goes forward 0.36 at about hip height. Otherwise the knee hangs 0.38 below
    // and takes less than half of the stride.
    const Vec3 knee = hip + (seated ? Vec3(side * 0.02f, 0.02f, -0.36f) : Vec3(0, -0.38f, stride * 0.4f - 0.03f));
    // The ankle's height does not depend on the hips, which keeps the feet on the ground in any
    // pose.
    const Vec3 ankle(hip.x + (seated ? side * 0.02f : 0), 0.05f, seated ? knee.z + 0.06f : stride);
    Limb(stage, hip, knee, ankle, 0.085f, legwear, legwear);
    // The shoe is pushed towards the toes, and its underside comes out at about ground level.
    stage.Ball(ankle - Vec3(0, 0.01f, 0.04f), {0.06f, 0.045f, 0.12f}, Wood[0]);
}

/// Creases where the cloth bunches: down the flanks, across the small of the back, and round the hem.
void Folds(Stage& stage, float hips, float lean, const Townsperson& who) {
    const Pixel fold = Mix(who.Top, Ink, 0.35f), lit = Mix(who.Top, White, 0.35f);
    // Gives a point on the shirt by angle, height above the hips and radius. The forward shift
    // grows with height and reaches the full lean at 0.56, the top of the torso: seated, with a
    // lean of 0.07, a point at 0.28 moves 0.035.
    const auto at = [&](float around, float height, float radius) {
        return OnBody(around, hips + height, radius) + Vec3(0, 0, -lean * height / 0.56f);
    };
    for (const float side : {-1.f, 1.f}) {
        stage.Line(at(side * 70, 0.46f, 0.19f), at(side * 82, 0.12f, 0.175f), fold);
        stage.Line(at(side * 112, 0.44f, 0.18f), at(side * 100, 0.18f, 0.172f), fold);
    }
    stage.Line(at(160, 0.46f, 0.16f), at(175, 0.2f, 0.165f), fold);
    // Sitting bunches the cloth low on the back, so two more creases cross it there.
    if (who.Pose == Stance::Seated)
        for (const float height : {0.1f, 0.17f})
            stage.Line(at(140, height, 0.18f), at(220, height + 0.02f, 0.18f), fold);
    // The collar, and down the front the line of the buttons.
    stage.Line(at(-60, 0.545f, 0.12f), at(0, 0.51f, 0.13f), lit);
    stage.Line(at(0, 0.51f, 0.13f), at(60, 0.545f, 0.12f), lit);
    stage.Line(at(-120, 0.55f, 0.11f), at(120, 0.55f, 0.11f), fold);
    // The button line is left out with a headscarf, which hangs over the upper part of it.
    if (who.Head != Headwear::Headscarf)
        stage.Line(at(0, 0.5f, 0.155f), at(0, 0.06f, 0.176f), fold);
}

} // namespace

// The trousers are picked by dice seeded with the position, so moving someone may change their
// colour.
void Person(Stage& stage, Vec3 foot, const Townsperson& who) {
    constexpr Pixel Legwear[] = {Sky[0], Stone[1], Wood[1], Teal[0]};
    const Pixel legwear = Dice(foot).Pick(Legwear);
    const bool seated = who.Pose == Stance::Seated;
    // The other heights follow from this one: shoulders are 0.44 above and the head 0.71.
    // Standing, that puts the middle of the head at 1.51.
    const float hips = seated ? 0.52f : 0.8f;
    // Someone at a table leans in over it, shoulders rounded and head a little bowed.
    const float lean = seated ? 0.07f : 0;
    stage.Place(foot, who.Turn, [&] {
        stage.AsOne([&] {
            stage.Ball({0, hips + 0.34f, -lean * 0.6f}, {0.19f, 0.2f, 0.13f}, who.Top);
            stage.Turned(Up * hips, {{0.17f, -0.04f}, {0.145f, 0.2f}, {0.14f, 0.4f}, {0, 0.56f}}, who.Top);
            if (seated)
                stage.Ball({0, hips + 0.44f, -lean}, {0.17f, 0.12f, 0.12f}, who.Top);
            // The skirt rises from 0.1 to 0.8, exactly the standing hip height, so changing that
            // height means changing this profile too. It is left out when seated, where the knees
            // would come through it.
            if (who.Head == Headwear::Headscarf && !seated)
                stage.Turned(Up * 0.1f, {{0.24f, 0}, {0.165f, 0.7f}}, legwear);
            // Kept unsigned here; multiplying by side below sends the two arms opposite ways.
            const float stride = who.Pose == Stance::Walking ? 0.22f : 0;
            for (const float side : {-1.f, 1.f}) {
                Legs(stage, hips, side, who, legwear);
                Arms(stage, hips + 0.44f, side, side * stride, lean, who);
            }
            // The head is drawn about its own origin so that the 1.15 enlarges it in place.
            // Seated, the lean brings it 0.098 forward and lowers it 0.028.
            stage.Place(
                Vec3(0, hips + 0.71f - lean * 0.4f, -lean * 1.4f), 0, [&] { Head(stage, Vec3(0), who); }, 1.15f);
        });
        // Waistband and hem, so that the shirt reads as cloth worn over trousers.
        stage.Turned(Up * (hips - 0.045f), {{0.176f, 0}, {0.176f, 0.035f}, {0, 0.035f}}, Mix(who.Top, Ink, 0.2f));
        if (stage.PixelsPerUnit(foot + Up * hips) > 22)
            Folds(stage, hips, lean, who);
    });
}

Canvas DoviFromBehind() {
    // Adds three hair browns to the usual letters, with 1 the darkest and 3 the lightest. The 3s
    // gather at the upper left, the side the light comes from on the townspeople's hair as well.
    const Legend legend = Legend().With("123", {Hex(0x33202a), Hex(0x553229), Hex(0x8a5434)});
    return Sheet(R"(
        ................33..............
        ...............32...............
        ...........333.22.22............
        .........3332223222221..........
        .......33332233222222221........
        ......3332223322222222221.......
        .....333222332222222222221......
        ....33.32232222222322222211.....
        ......3322222222232222222111....
        .....33222222322222222221111....
        .....3222223322222222221111.....
        ....332222322222222222211111....
        ....3.2222222222221222111111....
        .....3222222222221222111111.....
        .....q22222122221122111111o.....
        ....qqp2221122211111111111po....
        ....qpp2211121111111111111oo....
        .....qp2111111111111111111o.....
        ......p1.111111111111111.1......
        .........11o1111111o1111........
        ..........1.pooooooo.1..........
        ...........IqppooooonG..........
        ..........IIIIHHHHHHGGG.........
        .......IIIIHGGGGGGGGGFFGG.......
        .....IIIdcbHHHHHHHHHHHHGGGG.....
        ....IIHHHdcbHHHHHHHHHHHHGGGG....
        ...IIHHHHHdcbHHHHHHHHHHHGGGGF...
        ...IIHHHHHHdcbHHHHHHHHHHGGGGF...
        ..IIHHHHHHHHdcbHHHHHHHHGGGGGGF..
        ..IIHHHGHHHHHdcbHHHHHHHGFGGGGF..
        ..IHHHHGIHHHHHdcbHHHHHHGFGGGGF..
        ..IHHHGGIHHHHHHdcbHHHHGGFGGGGF..
        .IIHHHGFIHHHHHHHdcbHHHGGFGGGGGF.
        .IHHHHGFIHHHHHHHGdcbHHGGFGGGGGF.
        .IIIHHGFIHHHHHHHHGdcbGGGFFGHHGF.
        .HHGGGFFIHHHGHHHHHGdcbGGFFGGFFF.
        ..qppo..IHHHGHHHHHHGdcbGF.poon..
        ..qppo..IHHGHHHHHHHHGdcbF.poon..
        ..qppo.IIHHGHHHHHHHHGGdcb.poon..
        ..qppo.IHHGGHHHHHGHHGGGdcbpoon..
        ..qpo..IHHGHHHHHHGddddddddcccb..
        ..qpo..IHHHHHHHHGGdcccccccccbba.
        .iqpoh.IHHHHHGGGGGdcccccccccbba.
        .qqpoh.HGGGGGGFFFFdcccccccccbba.
        .qppog..mllllkkkkkcbbbbzybbbbaa.
        .ippog..LKKKKKJJJJcaaaayxaaaaaa.
        .ihhhg..LKKKKKJJJJdccccbbcccbba.
        .ihhhg..LKKKKKJJJJdcccccccccbba.
        .ihhhg..LKKKKJJJ#Jccccccccbbbba.
        .mllkk..LKKKKJJ#JKJbbbbbbbbbaa..
        ........LKKKKJJ#JKJJJJJJ........
        ........LKKKKJJ.JKKJJJJJ........
        ........LKKKJJJ.JKKJJJJJ........
        ........LKKKJJJ.JKKJJJJJ........
        ........LKKKJJ...KKJJJJJ........
        ........LKKJJJ...KKJJJJJ........
        ........LJJKJJ...KJJJJJJ........
        ........LKKJJJ...KKJJJJJ........
        ........LKKKJJ...KKJJJJJ........
        ........LKKKJJ...KKJJJJJ........
        ........LKKKJJ...KKJJJJJ........
        ........LKKJJJ...KKJJJJJ........
        ........LKKJJJ...KKJJJJJ........
        ........LKJJJJ...KJJJJJJ........
        ........LLKKKJ...KKKKKJJ........
        ........JJJJJJ...JJJJJJJ........
        .......mmlwvlk...llwvlkk........
        ......mmmlwvlk...llwvlkkk.......
        ......kkjjjjjj...jjjjjjjj.......
    )",
                 legend)
        .Outlined(Ink);
}

// This and the other animals use the usual letters with no legend of their own, and take a WarmInk
// outline where Dovi has Ink.
Canvas SittingCat() {
    return Sheet(R"(
        .i....h........
        .ii..hh........
        .iiihhhh.......
        iiihghhg.......
        iihhghhg.......
        .ihhhhg........
        ..ihhhg........
        .iihgghg.......
        .ihhhhhhg......
        iihgggghg....ih
        ihhhhhhhgg...hg
        ihgggghhgg...hg
        ihhhhhhggg..hg.
        .mmhhhggghhhg..
    )")
        .Outlined(WarmInk);
}

Canvas SleepingCat() {
    return Sheet(R"(
        ...........iiiiihh.......
        .i....i..iiigihghhhh.....
        .ii..ih.iihhghhghhghh....
        .isiiishihhhghhghhghhg...
        iiihghhhghhhhhhhhhghhgg..
        ihhhhhhhghhhhhhhhhhhhgg..
        i%%hh%%hghhhhhhhhhhhggg..
        immmsmmhghhhhhhggggggghg.
        .mmmmmlggmmmiihhghhghhgg.
        ..mml.mmlllmhhhgghgggg...
    )")
        .Outlined(WarmInk);
}

// The outline is added once the letters have become a canvas, so a change to the hen's shape needs
// no outline drawn by hand.
Canvas Hen() {
    return Sheet(R"(
        ..ww.......
        .wmm.....m.
        ym#m....mml
        .wmml..mmll
        ..mmmmmmllk
        ..mmllkmlk.
        ..mmmllllk.
        ...lllkkk..
        .....y.x...
        ....yy.x...
    )")
        .Outlined(WarmInk);
}

} // namespace Dovi::Art::Story
