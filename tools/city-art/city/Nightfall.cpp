#include "city/Nightfall.h"

#include "common/Dither.h"

namespace Dovi::Art::City {
namespace {

/// From moonlight to the middle of a pool. The game multiplies the picture by a deep blue at night, so lamplight has
/// to be far more orange here than it is meant to look.
constexpr Ramp Illumination{Hex(0xa0a8b0), Hex(0xc4b498), Hex(0xe8c880), Hex(0xffd870)};
constexpr Pixel LampColor = Hex(0xffc850);
/// Dark asphalt under a lamp would stay dark if light only multiplied.
constexpr float GlarePerStep = 0.13f;

float Brightness(int x, int y, std::span<const Box> pools) {
    float sum = 0;
    for (const Box& pool : pools) {
        const float across = float(2 * (x - pool.X) + 1 - pool.W) / float(pool.W);
        const float down = float(2 * (y - pool.Y) + 1 - pool.H) / float(pool.H);
        sum += std::max(0.f, 1 - across * across - down * down);
    }
    return std::min(sum, 1.f);
}

} // namespace

Canvas Nightfall(const Prop& scene, std::span<const Box> pools) {
    Canvas night = scene.Day;
    night.Blit(scene.Closed, {});
    night.Filter(night.Bounds(), [&](int x, int y, Pixel pixel) {
        const float level = Brightness(x, y, pools) * float(Illumination.Size() - 1);
        const int step = int(level + (Dithered(x, y, 0.5f) ? 0.55f : 0.35f));
        return Mix((Color(pixel) * Color(Illumination[step])).ToBytes(), LampColor, GlarePerStep * float(step));
    });
    night.Blit(scene.Lit, {});
    return night;
}

} // namespace Dovi::Art::City
