/*
 * Paints a distant landscape into one grid of pixels. The constructor fills the grid with sky, and
 * each further call paints straight over what is there, so callers must go from the furthest thing
 * to the nearest. Shapes come from noise and from dice seeded by position, while colours and the
 * side of the sun come from the daylight. Paint finally hands the grid to the stage's painter as
 * the background. Rows count downwards, so a smaller y is higher up.
 */
#include "story/kit/Backdrop.h"

#include "story/stage/Painter.h"

namespace Dovi::Art::Story {
namespace {

constexpr float BandsBetweenSkyColors = 3;

/// One rounded mass of a cloud, with smaller puffs round its edge.
struct Billow {
    // Centre and radius of the main mass, which are used for its lighting. The outline is made by
    // Puffs alone.
    Vec2 At;
    float Radius;
    // Discs as centre x, centre y and radius. The main mass is the first of them.
    std::vector<Vec3> Puffs;

    bool Covers(Vec2 point) const {
        return std::any_of(Puffs.begin(), Puffs.end(), [&](Vec3 puff) { return Distance(point, Vec2(puff)) < puff.z; });
    }
};

/// From the top tier, which is furthest back, down to the base.
std::vector<Billow> HeapBillows(Vec2 foot, Vec2 size) {
    // Seeded by place and width, so a cloud keeps its shape from run to run and differs from one
    // set elsewhere.
    Dice dice(Vec3(foot, size.x));
    const float lean = dice.Around(0.2f) * size.x;
    std::vector<Billow> billows;
    for (const float tier : {0.72f, 0.5f, 0.28f, 0.06f}) {
        // The tiers widen downwards: at 0.72 the reach is about 0.04 of the width to each side, at
        // 0.06 about 0.46.
        const float reach = size.x * (0.5f - 0.64f * tier);
        for (float across = -reach; across < reach;) {
            // Billows shrink towards the ends of a tier. Within the widest reach the last factor
            // stays above 0.54, so the radius is positive and the loop moves on.
            const float radius = size.y * dice.Between(0.14f, 0.25f) * (1.1f - 1.2f * std::abs(across) / size.x);
            // The lean is multiplied by the tier, so the top is pushed sideways most and the base
            // hardly at all.
            const Vec2 at = foot + Vec2(across + lean * tier, size.y * (dice.Around(0.07f) - tier));
            Billow billow{at, radius, {{at, radius}}};
            // With y pointing down, 160 to 380 degrees runs from the left side over the top to the
            // right, leaving the underside without puffs.
            for (float angle = 160; angle < 380; angle += dice.Between(20, 40))
                billow.Puffs.emplace_back(at + Vec2(Cos(angle) * 1.3f, Sin(angle) * 0.8f) * radius,
                                          radius * dice.Between(0.25f, 0.52f));
            billows.push_back(billow);
            across += radius * dice.Between(1.5f, 2.4f);
        }
    }
    return billows;
}

} // namespace

// The stage is kept by reference and must outlive the backdrop; the daylight is a member of its
// own.
Backdrop::Backdrop(const Stage& stage, const Daylight& daylight)
    : _stage(stage), _daylight(daylight), _pixels(stage.View().Size), _horizon(stage.View().Vanishing.y),
      _sunSide(stage.Turn(daylight.Light.Sun).x < 0 ? -1 : 1) {
    _pixels.Each([&](Vec2i pixel) {
        const Vec2 at(pixel);
        // Runs from -0.5 to 0.5 towards the sun's side, where the sky takes its colours from up to
        // 0.08 of the way nearer the horizon.
        const float sunward = _sunSide * (at.x / float(_pixels.Size().x) - 0.5f);
        const float drift = 0.05f * Noise({at.x / 60, at.y / 3});
        const float low = Clamp01(at.y / _horizon + 0.16f * sunward + drift) * 4;
        // The cap keeps the upper of the two colours at index 4 or below. A step of 2.67 mixes two
        // thirds of colour 3 into colour 2.
        const float step = std::min(Band(low, BandsBetweenSkyColors, pixel, 0.12f), 3.99f);
        _pixels[pixel] = Mix(daylight.Air[std::size_t(step)], daylight.Air[std::size_t(step) + 1], Fraction(step));
    });
}

Backdrop& Backdrop::Sun(Vec2 at, float radius) {
    _pixels.Each([&](Vec2i pixel) {
        const float distance = Distance(Vec2(pixel), at);
        // Fades to nothing at seven radii. It is squared below, so halfway out only a quarter is
        // left.
        const float glow = Clamp01(1 - distance / (radius * 7));
        _pixels[pixel] =
            distance < radius ? Hue(0xfffbe0) : Mix(_pixels[pixel], Hue(0xffeaa0), Band(glow * glow, 6, pixel));
    });
    return *this;
}

Backdrop& Backdrop::MoonAndStars(Vec2 at) {
    constexpr float Radius = 10.3f;
    _pixels.Each([&](Vec2i pixel) {
        const float distance = Distance(Vec2(pixel), at), star = HashUnit(pixel.x, pixel.y, 8);
        // The bar rises from 0.995 at the top to 0.999 at the horizon, so stars thin out on the
        // way down.
        if (star > 0.995f + 0.004f * float(pixel.y) / _horizon)
            _pixels[pixel] = star > 0.999f ? Hue(0xfff6d8) : _daylight.Cloud[3];
        _pixels[pixel] = Mix(_pixels[pixel], _daylight.Cloud[3], 0.4f * Band(Clamp01(1 - distance / 44), 3, pixel));
        // A crescent: inside the moon's disc but outside a slightly smaller one moved up and left,
        // which leaves the lower right edge. It comes after the halo so as not to be tinted by it.
        if (distance < Radius && Distance(Vec2(pixel), at + Vec2(-5, -3)) > Radius - 1)
            _pixels[pixel] = Hue(0xfff6d8);
    });
    return *this;
}

Backdrop& Backdrop::Cloud(Vec2 foot, Vec2 size) {
    const std::vector<Billow> billows = HeapBillows(foot, size);
    _pixels.Each([&](Vec2i pixel) {
        const Vec2 at(pixel);
        // Cutting everything at the foot gives the flat base, roughened a little by noise.
        if (std::abs(at.x - foot.x) > size.x || at.y > foot.y + 4 * Noise({at.x / 22, at.y}))
            return;
        // No break at the first match: later billows belong to lower, nearer tiers and must paint
        // over those behind.
        for (const Billow& billow : billows) {
            if (!billow.Covers(at))
                continue;
            // A billow is lit where its own outline, moved away from the sun, no longer covers it.
            const Vec2 toSun = Vec2(0.55f * _sunSide, -0.85f) * billow.Radius;
            const int lit = !billow.Covers(at + toSun * 0.4f) + !billow.Covers(at + toSun * 1.05f);
            const int high = billow.At.y < foot.y - size.y * 0.16f;
            // Two sun tests and one for height add up to 0 to 3, so the sunward rim of a high
            // billow gets colour 3 and the depths of a low one colour 0.
            _pixels[pixel] = _daylight.Cloud[std::size_t(lit + high)];
        }
    });
    return *this;
}

Backdrop& Backdrop::Streaks(float top, float bottom) {
    _pixels.Each([&](Vec2i pixel) {
        const auto density = [&](float row) {
            // Is 0 at the top and bottom rows and 1 midway. Noise has to pass 0.62 in the middle
            // but 0.92 at the edges, so the streaks thin out there.
            const float inside = Sin(180 * InverseLerp(top, bottom, row));
            return RoughNoise({float(pixel.x) / 85, (row + float(pixel.x) * 0.04f) / 7},
                              std::uint32_t(_horizon + bottom)) -
                   0.3f * (1 - inside);
        };
        // Where the cloud ends within two rows below, it is painted more strongly, which gives
        // each streak a firm lower edge.
        if (density(float(pixel.y)) > 0.62f)
            _pixels[pixel] =
                Mix(_pixels[pixel], _daylight.Cloud[2], density(float(pixel.y) + 2) > 0.62f ? 0.35f : 0.8f);
    });
    return *this;
}

Backdrop& Backdrop::Volcano(Vec2 peak, float halfWidth) {
    const float height = _horizon - peak.y;
    _pixels.Each([&](Vec2i pixel) {
        const Vec2 at = Vec2(pixel) - peak;
        const float down = at.y / height;
        // Half the mountain's width at this height: 0.045 of halfWidth at the crater, about 0.32
        // halfway down and just over 1 at the horizon. The cubic term makes the foot flare.
        const float reach = halfWidth * (0.045f + 0.42f * down + 0.55f * down * down * down);
        if (at.y < 4 * Noise({at.x / 4, 0}) || std::abs(at.x) > reach + 6 * (RoughNoise(at / 9.f) - 0.5f))
            return;
        // Gullies fan out from the crater, and wander as they fall.
        const float round = at.x / reach + 0.2f * (RoughNoise(at / 11.f, 2) - 0.5f);
        // Brighter towards the sun's side. The noise varies faster round the cone than down it,
        // which draws it out into gullies.
        const float light = 0.42f + 0.5f * round * _sunSide + 1.6f * (RoughNoise({round * 8, down * 2.2f}, 6) - 0.5f);
        const Rgb rock = Mix(_daylight.MountainShade, _daylight.MountainLit, Band(light, 2, pixel, 0));
        // Grows with the square of the way down, so the peak stays clear and the foot sinks into
        // haze.
        const float mist = Band(down * down * 0.75f + 0.08f * Noise({at.x / 40, at.y / 2}), 7, pixel);
        _pixels[pixel] = Mix(rock, _daylight.Light.Haze, mist);
    });
    return *this;
}

Backdrop& Backdrop::Hills(float height, float nearness) {
    const Rgb wood = Mix(_daylight.Light.Haze, _daylight.MountainShade * Rgb(0.8f, 0.95f, 0.85f), nearness);
    _pixels.Each([&](Vec2i pixel) {
        const Vec2 at(pixel);
        // The height also picks the line of noise, so ridges of different heights get different
        // outlines.
        const float crest =
            _horizon - height * (0.25f + RoughNoise({at.x / 110, height})) - 2.5f * Noise({at.x / 3, 0});
        // Everything below the crest is filled, hazier further down, so a nearer ridge must be
        // painted later.
        if (at.y > crest)
            _pixels[pixel] =
                Mix(wood, _daylight.Light.Haze,
                    Band(std::min((at.y - crest) / height, 1.f) * 0.4f + 0.15f * Noise(at / Vec2(5, 3)), 5, pixel, 0));
    });
    return *this;
}

Backdrop& Backdrop::Birds(Vec2 at, int count) {
    Dice dice(Vec3(at, 0));
    for (int bird = 0; bird < count; ++bird) {
        // Each bird is about ten pixels further right and two higher than the last, give or take
        // the dice.
        const Vec2i body = at + Vec2{float(bird * 10) + dice.Around(3), dice.Around(7) - float(bird * 2)};
        const int droop = dice.Chance(0.5f) ? -1 : 0;
        // One wing from the body outwards, mirrored by side. A droop of 0 lets the tip fall back
        // level with the body; -1 holds it two pixels up.
        for (const Vec2i feather : {Vec2i(0, 0), Vec2i(1, -1), Vec2i(2, -1 + droop), Vec2i(3, droop * 2)})
            for (const int side : {-1, 1})
                _pixels[body + feather * Vec2i(side, 1)] = Shift(_daylight.MountainShade, -2);
    }
    return *this;
}

Canvas Backdrop::Paint() const {
    // Qualified because the member's own name hides the free function.
    return Story::Paint(_stage, _daylight.Light, _pixels);
}

} // namespace Dovi::Art::Story
