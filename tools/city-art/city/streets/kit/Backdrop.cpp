/*
 * Paints the distant view behind a street in layers from back to front: sky, mountains, then the
 * village and its trees. Day colours go into the Day layer, night colours for sky and mountains
 * into Closed, and stars into Lit. Nearer layers get less haze, which is what sets them apart.
 */
#include "city/streets/kit/Backdrop.h"

#include "city/streets/kit/Plants.h"
#include "city/streets/kit/Roofs.h"

namespace Dovi::Art::City::Outdoor {
namespace {

constexpr int Horizon = 72;
constexpr Ramp DaySky{Hex(0x7db6e4), Hex(0x92c6ea), Hex(0xaad6ec), Hex(0xc8e6ec), Hex(0xe6f0e0)};
constexpr Ramp NightSky{Hex(0x34386c), Hex(0x40447c), Hex(0x52508c), Hex(0x6c609c), Hex(0x8c74a4)};
constexpr Pixel Haze = Hex(0xa4cccc);

Canvas Cloud(int width, Random& random) {
    Canvas cloud(width, 18);
    // Puffs grow towards the middle. Each starts two thirds of its size above the bottom, so the
    // canvas cuts it off flat; in a 60-pixel cloud the largest is 23 and starts at row 3.
    for (int x = 0; x < width - 12; x += 7) {
        const int size = 9 + std::min(x, width - 12 - x) / 2 + random.Between(0, 4);
        cloud.Ellipse({x, 18 - size * 2 / 3, size + 3, size}, Hex(0xdce8f0));
        cloud.Ellipse({x, 18 - size * 2 / 3, size + 1, size * 3 / 5}, Hex(0xfffcf0));
    }
    return cloud;
}

void PaintSky(Prop& scene, Random& random) {
    const Box sky{0, 0, scene.Width(), Horizon};
    scene.Day.Gradient(sky, DaySky, 0, 4, Axis::Vertical, 0.3f);
    scene.Closed.Gradient(sky, NightSky, 0, 4, Axis::Vertical, 0.3f);
    for (int x = random.Between(0, 60); x < sky.W; x += random.Between(90, 150)) {
        const int width = random.Between(36, 60);
        scene.Day.Blit(Cloud(width, random), {x, random.Between(6, 26)});
    }
    for (int x = 0; x < sky.W; x += random.Between(5, 16))
        scene.Lit.Dot(x, random.Between(2, Horizon - 20), x % 3 ? Hex(0xc8b8b0) : Hex(0xfff0b0));
}

Canvas Mountains(int width, int peak) {
    Canvas range(width, Horizon + 20);
    range.Paint(range.Bounds(), [&](int x, int y) {
        const float away = float(std::max(std::abs(x - peak), 5));
        const float cone = 16 + 66 * away / (away + 64) + 3 * Noise(x, 0, 7);
        // Tested before the cone so that the foothills stand in front. The other way round, ground
        // far from the peak, where the cone lies lower than the hills, would come out clear.
        if (float(y) > 50 + 16 * Noise(x, 0, 60, 2) + 2 * Noise(x, 0, 5))
            return Hex(0x80b0b0);
        if (float(y) < cone)
            return Clear;
        // Gullies fan out from the summit.
        const float gully = Noise((x - peak) * 60 / (y + 4), y / 3, 9, 4);
        const bool sunny = float(x - peak) / float(y) + 2.4f * (gully - 0.5f) < 0;
        return Mix(sunny ? Hex(0x98a4c8) : Hex(0x7488b8), Hex(0x94bcc8), float(y / 8) / 9);
    });
    return range;
}

void PaintKampung(Prop& scene, Random& random) {
    Canvas far(scene.Width(), scene.Height());
    for (int x = random.Between(0, 50); x < far.Width(); x += random.Between(70, 170))
        far.Stand(CoconutPalm(random.Between(60, 76), x % 2 ? 10 : -8).Day, {x, Horizon + 34});
    for (int x = 0; x < far.Width() + 20; x += 30)
        far.Stand(Crown({48, 36}, {}, x), {x, Horizon + random.Between(16, 28)});
    far.Tint(Haze, 0.5f);
    for (int x = random.Between(-20, 10); x < far.Width(); x += random.Between(62, 96)) {
        // Each roof is tinted on its own canvas, since tinting far again would fade the trees
        // twice.
        Canvas roof(60, 20);
        HipRoof(roof, roof.Bounds(), x % 3 ? OldClay : Clay, 13);
        roof.Tint(Haze, 0.3f);
        far.Blit(roof, {x, Horizon + random.Between(0, 10)});
    }
    scene.Blit(far, {});

    Canvas near(scene.Width(), scene.Height());
    near.Fill({0, Horizon + 30, near.Width(), near.Height()}, DarkFoliage[1]);
    for (int x = 0; x < near.Width() + 20; x += 34)
        near.Stand(Crown({52, 40}, Evergreen, x), {x, near.Height() + random.Between(-8, 2)});
    near.Tint(Haze, 0.14f);
    scene.Blit(near, {});
}

} // namespace

Prop Backdrop(int width, int height, int peak) {
    Prop scene(width, height);
    // The seed depends only on the arguments, so a street keeps its scenery. Sky and village share
    // this one sequence, so an extra draw in the sky changes the village too.
    Random random(std::uint32_t(width + peak));
    PaintSky(scene, random);
    Prop mountains = Mountains(width, peak);
    mountains.Closed = mountains.Day;
    mountains.Closed.Tint(NightSky[0], 0.7f);
    scene.Blit(mountains, {});
    PaintKampung(scene, random);
    return scene;
}

} // namespace Dovi::Art::City::Outdoor
