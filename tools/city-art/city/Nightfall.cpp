/*
 * Makes the night version of a composed scene. Light from the lamp pools and from lit pixels is
 * summed for each pixel, cut into a few dithered bands and stored as the opacity of a warm colour.
 * That layer is then laid over the darkened picture.
 */
#include "city/Nightfall.h"

#include "common/Dither.h"

namespace Dovi::Art::City {
namespace {

constexpr Pixel Moonlight = Hex(0xe4e8e0), LampColor = Hex(0xffd088), Glare = Hex(0xffb850);
constexpr int Bands = 4, OpacityPerBand = 42, HaloRadius = 7;

// Each pool is an ellipse filling its box. A pixel adds 1 at the centre and nothing at or beyond
// the edge; where `inside` is 0.5 it adds 0.5 * 0.7 = 0.35. Overlapping pools add up.
float PoolLight(int x, int y, std::span<const Box> pools) {
    float sum = 0;
    for (const Box& pool : pools) {
        const float across = float(2 * (x - pool.X) + 1 - pool.W) / float(pool.W);
        const float down = float(2 * (y - pool.Y) + 1 - pool.H) / float(pool.H);
        const float inside = std::max(0.f, 1 - across * across - down * down);
        sum += inside * (0.4f + 0.6f * inside);
    }
    return sum;
}

/// The light that windows and bulbs spill on what is round them.
float HaloLight(int x, int y, const Canvas& lit) {
    constexpr float FullHalo = 2600;
    int sum = 0;
    for (int dy = -HaloRadius; dy <= HaloRadius; ++dy)
        for (int dx = -HaloRadius; dx <= HaloRadius; ++dx)
            if (lit.At(x + dx, y + dy).A)
                sum += std::max(HaloRadius * HaloRadius - dx * dx - dy * dy, 0);
    return float(sum) / FullHalo;
}

} // namespace

Night Nightfall(const Prop& scene, std::span<const Box> pools) {
    Night night{scene.Day, Canvas(scene.Width(), scene.Height())};
    night.Picture.Blit(scene.Closed, {});
    night.Lamps.Paint(night.Lamps.Bounds(), [&](int x, int y) {
        const float light = std::min(PoolLight(x, y, pools) + HaloLight(x, y, scene.Lit), 1.f);
        // Full light gives band 4, opacity 168. A light of 0.1 gives int(1.1) = 1 on dithered
        // pixels and int(0.9) = 0 on the rest, which softens the band's edge.
        const int band = int(light * Bands + (Dithered(x, y, 0.5f) ? 0.7f : 0.5f));
        // Asphalt under a lamp would stay dark if light only multiplied.
        const Pixel color = Mix((Color(night.Picture.At(x, y)) * Color(LampColor)).ToBytes(), Glare, 0.14f);
        return band > 0 ? color.WithAlpha(std::uint8_t(band * OpacityPerBand)) : Clear;
    });
    night.Lamps.Blit(scene.Lit, {});
    // The picture is darkened only now, after the lamp colours were taken from it and before the
    // lamps go on top, so they keep their brightness.
    night.Picture.Multiply(Moonlight);
    night.Picture.Blit(night.Lamps, {});
    return night;
}

} // namespace Dovi::Art::City
