#include "story/kit/Backdrop.h"

#include "story/stage/Painter.h"

namespace Dovi::Art::Story {
namespace {

constexpr float BandsBetweenSkyColors = 3;

} // namespace

Backdrop::Backdrop(const Stage& stage, const Daylight& daylight)
    : _stage(stage), _daylight(daylight), _pixels(stage.View().Size), _horizon(stage.View().Vanishing.y),
      _sunSide(stage.Turn(daylight.Light.Sun).x < 0 ? -1 : 1) {
    _pixels.Each([&](Vec2i pixel) {
        const Vec2 at(pixel);
        const float sunward = _sunSide * (at.x / float(_pixels.Size().x) - 0.5f);
        const float drift = 0.05f * Noise({at.x / 60, at.y / 3});
        const float low = Clamp01(at.y / _horizon + 0.16f * sunward + drift) * 4;
        const float step = std::min(Band(low, BandsBetweenSkyColors, pixel, 0.12f), 3.99f);
        _pixels[pixel] = Mix(daylight.Air[std::size_t(step)], daylight.Air[std::size_t(step) + 1], Fraction(step));
    });
}

Backdrop& Backdrop::Sun(Vec2 at, float radius) {
    _pixels.Each([&](Vec2i pixel) {
        const float distance = Distance(Vec2(pixel), at);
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
        if (star > 0.995f + 0.004f * float(pixel.y) / _horizon)
            _pixels[pixel] = star > 0.999f ? Hue(0xfff6d8) : _daylight.Cloud[3];
        _pixels[pixel] = Mix(_pixels[pixel], _daylight.Cloud[3], 0.4f * Band(Clamp01(1 - distance / 44), 3, pixel));
        if (distance < Radius && Distance(Vec2(pixel), at + Vec2(-5, -3)) > Radius - 1)
            _pixels[pixel] = Hue(0xfff6d8);
    });
    return *this;
}

Backdrop& Backdrop::Cloud(Vec2 foot, Vec2 size) {
    struct Puff {
        Vec2 At;
        float Radius, Depth;
    };
    Dice dice(Vec3(foot, size.x));
    std::vector<Puff> puffs;
    for (int puff = 0; puff < int(size.x * size.y / 45) + 14; ++puff) {
        const float across = dice.Around(1), taper = 1 - std::abs(across), climb = dice.Between(0, 1);
        const float crest = taper * (0.45f + 0.75f * Noise({across * 3.5f + foot.x, 0}));
        const float radius = 2.5f + size.y * dice.Between(0.05f, 0.24f) * (0.3f + 0.7f * taper) * (1.1f - 0.5f * climb);
        puffs.push_back({foot + Vec2(across * size.x / 2, -climb * crest * size.y), radius, -climb * size.y * 0.3f});
    }
    _pixels.Each([&](Vec2i pixel) {
        const Vec2 at(pixel), offset = (at - foot) / size;
        if (std::abs(offset.x) > 0.8f || at.y > foot.y + 4 * Noise({at.x / 22, at.y}))
            return;
        float nearest = -1e3f, light = 0;
        for (const Puff& puff : puffs) {
            const Vec2 within = (at - puff.At) / Vec2(puff.Radius * 1.3f, puff.Radius);
            if (SqrLength(within) >= 1)
                continue;
            const float depth = puff.Depth + puff.Radius * std::sqrt(1 - SqrLength(within));
            if (depth > nearest)
                std::tie(nearest, light) = std::pair(depth, 0.9f * (within.x * _sunSide - within.y));
        }
        if (nearest > -1e3f) {
            const float tone = 0.75f + light + 2.2f * offset.x * _sunSide - 2.4f * offset.y + 0.5f;
            _pixels[pixel] = _daylight.Cloud[std::size_t(std::clamp(Floor(tone), 0, 3))];
        }
    });
    return *this;
}

Backdrop& Backdrop::Streaks(float top, float bottom) {
    _pixels.Each([&](Vec2i pixel) {
        const auto density = [&](float row) {
            const float inside = Sin(180 * InverseLerp(top, bottom, row));
            return RoughNoise({float(pixel.x) / 85, (row + float(pixel.x) * 0.04f) / 7}, 21) - 0.3f * (1 - inside);
        };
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
        const float reach = halfWidth * (0.045f + 0.42f * down + 0.55f * down * down * down);
        if (at.y < 4 * Noise({at.x / 4, 0}) || std::abs(at.x) > reach + 6 * (RoughNoise(at / 9.f) - 0.5f))
            return;
        // Gullies fan out from the crater, and wander as they fall.
        const float round = at.x / reach + 0.2f * (RoughNoise(at / 11.f, 2) - 0.5f);
        const float light = 0.42f + 0.55f * round * _sunSide + 1.3f * (RoughNoise({round * 6, down * 1.6f}, 6) - 0.5f);
        const Rgb rock = Mix(_daylight.MountainShade, _daylight.MountainLit, Band(light, 2, pixel, 0));
        const float mist = Band(down * down * 0.75f + 0.08f * Noise({at.x / 40, at.y / 2}), 7, pixel);
        _pixels[pixel] = Mix(rock, _daylight.Light.Haze, mist);
    });
    return *this;
}

Backdrop& Backdrop::Hills(float height, float nearness) {
    const Rgb wood = Mix(_daylight.Light.Haze, _daylight.MountainShade * Rgb(0.8f, 0.95f, 0.85f), nearness);
    _pixels.Each([&](Vec2i pixel) {
        const Vec2 at(pixel);
        const float crest =
            _horizon - height * (0.25f + RoughNoise({at.x / 110, height})) - 2.5f * Noise({at.x / 3, 0});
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
        const Vec2i body = at + Vec2{float(bird * 10) + dice.Around(3), dice.Around(7) - float(bird * 2)};
        const int droop = dice.Chance(0.5f) ? -1 : 0;
        for (const Vec2i feather : {Vec2i(0, 0), Vec2i(1, -1), Vec2i(2, -1 + droop), Vec2i(3, droop * 2)})
            for (const int side : {-1, 1})
                _pixels[body + feather * Vec2i(side, 1)] = Shift(_daylight.MountainShade, -2);
    }
    return *this;
}

Canvas Backdrop::Paint() const {
    return Story::Paint(_stage, _daylight.Light, _pixels);
}

} // namespace Dovi::Art::Story
