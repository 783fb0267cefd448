/*
 * Builds three outdoor pictures by setting scenery on a stage in world units and painting it under
 * a chosen light. The helpers at the top lay repeating ground cover, and the public functions
 * choose a camera, call them and add the landmarks. Two of the pictures go through a backdrop that
 * adds sky, clouds and far hills, while the menu foreground is painted without one. The dice here
 * have fixed seeds, so their scattering repeats until a call or a number changes.
 */
#include "story/pictures/Pictures.h"

#include "story/kit/Backdrop.h"
#include "story/kit/Buildings.h"
#include "story/kit/Folk.h"
#include "story/kit/Plants.h"
#include "story/kit/Street.h"
#include "story/kit/Vehicles.h"
#include "story/stage/Painter.h"

namespace Dovi::Art::Story {
namespace {

constexpr Vec2i MenuSize{640, 270};
constexpr Vec3 LowSun{-1, 0.3f, 0.22f};
constexpr float TownGrain = -28;

/// Flooded fields between banks, some planted and some still bare water.
void RiceFields(Stage& stage, Vec2 from, Vec2 to, Vec2 plot) {
    const Material crops[] = {{Hex(0x8cc050), Pattern::Grass, {0.12f, 0.3f}, Hex(0xa8cc58)},
                              {Hex(0xc8cc58), Pattern::Grass, {0.12f, 0.3f}, Hex(0xe0d468)},
                              Material(Hex(0x6c9c70), Pattern::Plain).Glossy(0.72f)};
    Dice dice(Vec3(from, 0));
    // Each row starts up to one plot left of the edge, which staggers the cross banks and leaves
    // no gap there. The last plot may overrun: with z from 150 to 400 and plots 28 deep, the ninth
    // row starts at 374 and ends at 402.
    for (float z = from.y; z < to.y; z += plot.y)
        for (float x = from.x - dice.Between(0, plot.x); x < to.x; x += plot.x) {
            stage.Floor({x, z}, Vec2(x, z) + plot, 0, dice.Pick(crops).Unlined());
            // A plot brings only its near and left banks; its neighbours close the other two
            // sides.
            stage.Box({x, 0, z}, {x + plot.x, 0.16f, z + 0.4f}, Lawn.Unlined());
            stage.Box({x, 0, z}, {x + 0.4f, 0.16f, z + plot.y}, Lawn.Unlined());
        }
}

void Rooftops(Stage& stage, const std::vector<Vec3>& clearings) {
    Dice dice(12);
    // The rows widen with distance to follow the view: ten sites at z = 50, twenty-five at z =
    // 130.5.
    for (float z = 50; z < 135; z += 11.5f)
        for (float x = -z * 1.05f; x < z * 1.05f; x += 11) {
            const Vec3 at = Vec3(x, 0, z) + dice.Within({1.8f, 0, 2.5f});
            // The distance is measured in three dimensions, so a clearing raised by 2 reaches
            // about 11.8 along the ground. Skipping a site also skips its later rolls, so a
            // changed clearing alters the houses that follow.
            if (std::any_of(clearings.begin(), clearings.end(), [&](Vec3 spot) { return glm::length(spot - at) < 12; }))
                continue;
            if (dice.Chance(0.8f))
                AnyHouse(stage, at, TownGrain + (dice.Chance(0.25f) ? 90 : 0), dice.Chance(0.7f));
            else
                Tree(stage, at, dice.Between(6, 9), FreshGreen, dice.Chance(0.3f) ? Flamboyant : Clear);
            const Vec3 garden = at + Vec3(5.5f, 0, -2);
            // Sixteen in a hundred sites get a palm. The second roll applies only to the rest, so
            // about 8.4 in a hundred get a tank.
            if (dice.Chance(0.16f))
                CoconutPalm(stage, garden, dice.Between(8, 11), dice.Around(1.5f));
            else if (dice.Chance(0.1f))
                WaterTank(stage, garden, 4.5f);
            else
                Foliage(stage, garden + Up * 1.2f, {2.4f, 2, 2});
            if (z < 90 && dice.Chance(0.3f))
                StreetLamp(stage, at + Vec3(-4, 0, -2), true);
        }
}

void FieldHut(Stage& stage, Vec3 foot) {
    stage.Place(foot, -25, [&] {
        stage.Block(Up * 0.7f, {2.2f, 0.7f, 2}, Wicker);
        for (float corner = 45; corner < 360; corner += 90)
            stage.Rod(Heading(corner) * 1.45f, Heading(corner) * 1.45f + Up * 2.4f, 0.06f, Wood[1]);
        TiledRoof(stage, Up * 2.4f, {3.4f, 1.3f, 3.2f}, 1, Material(Wood[3], Pattern::Zinc, {0.2f, 1}, Wood[2]));
    });
}

} // namespace

Canvas MenuTown() {
    Stage stage({.Eye = {0, 16, 0}, .Vanishing = {320, 138}, .Size = MenuSize});
    const Vec3 mosque(33, 2, 78), church(-24, 1, 112);
    Ground(stage, Lawn);
    Rooftops(stage, {mosque + Away * 4.f, mosque - Away * 6.f, church});
    stage.Place(
        mosque, TownGrain, [&] { Mosque(stage, true); }, 1.15f);
    stage.Place(church, TownGrain, [&] { Church(stage); });
    TreeLine(stage, {-60, 0, 41}, {60, 0, 41}, 16, 4.5f);
    TreeLine(stage, {-160, 0, 143}, {160, 0, 143}, 26, 5);
    Train(stage, {-10, 3, 170}, 4, 5, true);
    // The top of this bank is at 3, the height the train stands at, so the two must change
    // together.
    stage.Box({-200, 0, 168}, {200, 3, 180}, Lawn);
    RiceFields(stage, {-420, 150}, {420, 400}, {46, 28});
    TreeLine(stage, {-430, 0, 420}, {430, 0, 420}, 70, 11);
    Daylight light = Sunset(LowSun);
    light.Light.HazeDistance = 260;
    light.Light.Sunlight *= 0.85f;
    light.Light.LineDistance = 110;
    light.Light.CornerReach = 2.5f;
    return Backdrop(stage, light)
        .Sun({182, 112}, 13)
        .Streaks(6, 70)
        .Cloud({570, 116}, {200, 88})
        .Cloud({310, 124}, {150, 30})
        .Cloud({50, 122}, {170, 44})

        .Volcano({478, 40}, 215)

        .Hills(15, 0.35f)
        .Hills(7, 0.55f)
        .Birds({372, 100}, 4)
        .Paint();
}

Canvas MenuForeground() {
    Stage stage({.Eye = {0, 2.5f, 0}, .Vanishing = {320, 138}, .Size = MenuSize});
    constexpr float Hilltop = 0.95f;
    // The centre lies 2 below Hilltop and the radius is 2, so the summit is at Hilltop. Anything
    // off the summit has to be lowered with the curve: at x = -3.9, z = 7.5 the surface is near
    // 0.78, hence Hilltop - 0.17 for the figure there.
    stage.Ball({-5.4f, Hilltop - 2, 8}, {4.4f, 2, 2.2f}, Lawn.Unlined());
    for (float down = 0; down < 1; down += 0.125f)
        Tufts(stage, {-5.4f, Hilltop - 0.12f - down * down * 1.1f, 7.7f - down * 1.9f}, {2.2f + down, 0.15f}, 45, 0.2f,
              down > 0.3f ? CempakaGold : Clear);
    Tree(stage, {-6.1f, Hilltop - 0.1f, 8.3f}, 5.6f, Hex(0x589c50), CempakaGold);
    stage.Cutout({-3.9f, Hilltop - 0.17f, 7.5f}, DoviFromBehind(), 0.72f);
    stage.Cutout({-4.52f, Hilltop - 0.08f, 7.5f}, SittingCat(), 0.72f);
    Hedge(stage, {-2.2f, -0.1f, 7}, {-0.9f, -0.7f, 6.8f}, 0.8f, Bougainvillea);
    Hedge(stage, {2.6f, -0.6f, 6.4f}, {6.8f, -0.1f, 6.4f}, 0.9f, Bougainvillea);
    BananaPlant(stage, {6.3f, -0.4f, 7.2f}, 3);
    Mood light = Sunset({0.75f, 0.3f, 0.4f}).Light;
    light.Sunlight *= 0.9f;
    light.Vignette = 0;
    return Paint(stage, light);
}

Canvas TrainCrossing() {
    Stage stage({.Eye = {0, 3, 0}, .Vanishing = {240, 150}});
    Ground(stage, Lawn);
    stage.Place(Away * 4.f, 8, [&] { RiceFields(stage, {-70, 0}, {90, 90}, {11, 6}); });
    stage.Place({-10, 0, 23}, 24, [&] {
        // At 0.2 the water lies above the field banks, which are 0.16 high, and so floods them
        // along the line.
        stage.Floor({-40, -5}, {140, 9}, 0.2f, Material(Hex(0x6c9c70)).Glossy(0.72f));
        stage.Box({-40, 0, -1.9f}, {140, 1.3f, 1.9f}, RiverStone);
        for (float span = -38; span < 90; span += 4)
            Archway(stage, {span, -0.6f, -1.85f}, {2.4f, 1.5f}, Plaster[1], Stone[0]);
        // Track and train share the height 1.7; change one alone and the wheels float or sink.
        Track(stage, {-40, 1.7f, 0}, 0, 180);
        Train(stage, Up * 1.7f, 0, 5);
    });
    TreeLine(stage, {-110, 0, 105}, {130, 0, 115}, 34, 7);
    for (const Vec3 house : {Vec3(-50, 0, 88), Vec3(-39, 0, 92), Vec3(-60, 0, 94)})
        AnyHouse(stage, house, -20);
    FieldHut(stage, {11.5f, -0.3f, 18});
    CoconutPalm(stage, {14, 0, 23}, 9, -1.6f);
    CoconutPalm(stage, {16, 0, 25}, 7, 0.8f);
    Person(stage, {5.5f, -0.2f, 19}, {Headwear::FarmersHat, Sky[2], Stance::Standing, 150});
    BananaPlant(stage, {-6.6f, 0, 9}, 3.2f);
    Tufts(stage, {0, 0, 8.8f}, {7, 0.8f}, 170, 0.6f);
    Daylight light = Morning({-0.5f, 0.6f, -0.9f});
    light.Light.LineDistance = 70;
    return Backdrop(stage, light)
        .Streaks(0, 60)
        .Cloud({410, 120}, {190, 85})
        .Cloud({40, 115}, {150, 45})
        .Volcano({200, 26}, 240)

        .Hills(20, 0.5f)
        .Birds({300, 48}, 5)
        .Paint();
}

} // namespace Dovi::Art::Story
