/*
 * Blends linearly between neighbouring entries of a daily colour table for outdoor light, then
 * mixes lamp colour into that result for indoor light.
 */
#include "model/rules/DayLight.h"

#include "base/Math.h"

#include <array>

namespace Dovi::Adventure::DayLight {
namespace {

constexpr float HoursInDay = 24;
constexpr float Dawn = 6;
constexpr float Dusk = 19;
constexpr float LampStrength = 0.78f;
constexpr float DarknessForFullLamp = 0.55f;
constexpr Color Night{0.34f, 0.38f, 0.62f};

struct Key {
    float Hour;
    Color Light;
};

// Hours must ascend from 0 to HoursInDay, and both ends share a colour so that midnight shows no
// jump.
constexpr std::array<Key, 9> Keys = {{
    {0, Night},
    {4.5f, Night},
    {Dawn, {0.96f, 0.78f, 0.66f}},
    {8, Colors::White},
    {16, Colors::White},
    {17.5f, {1.f, 0.84f, 0.64f}},
    {Dusk, {0.58f, 0.52f, 0.76f}},
    {21, {0.38f, 0.42f, 0.66f}},
    {HoursInDay, Night},
}};

} // namespace

bool IsNight(float hour) {
    return hour < Dawn || hour >= Dusk;
}

Color Outdoor(float hour) {
    // Wraps other days into this one: 25.5 becomes 1.5 and -1 becomes 23. The clamp stops rounding
    // from driving the search past the last key.
    hour = std::clamp(hour - HoursInDay * std::floor(hour / HoursInDay), 0.f, HoursInDay);
    std::size_t next = 1;
    while (hour > Keys[next].Hour)
        ++next;
    const Key& from = Keys[next - 1];
    const Key& to = Keys[next];
    return Lerp(from.Light, to.Light, InverseLerp(from.Hour, to.Hour, hour));
}

Color Indoor(float hour) {
    const Color outside = Outdoor(hour);
    const float darkness = 1 - (outside.R + outside.G + outside.B) / 3;
    // Night averages about 0.447, so darkness is 0.553, just enough for the full LampStrength.
    return Lerp(outside, Lamp, LampStrength * Clamp01(darkness / DarknessForFullLamp));
}

} // namespace Dovi::Adventure::DayLight
