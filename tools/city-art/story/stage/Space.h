#pragma once

#include "base/Math.h"
#include "common/Random.h"

#include <glm/vec3.hpp>

namespace Dovi::Art::Story {

/// Metres: x to the right, y up, z away from the viewer.
using Vec3 = glm::vec3;

inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Away{0, 0, 1};

/// Of an angle in degrees. A series, because the library's sine may differ in its last bit between machines.
inline float Sin(float degrees) {
    float turn = degrees - 360 * std::floor((degrees + 90) / 360);
    turn = turn > 90 ? 180 - turn : turn;
    const float x = turn * Pi / 180, square = x * x;
    return x * (1 - square / 6 * (1 - square / 20 * (1 - square / 42 * (1 - square / 72))));
}

inline float Cos(float degrees) {
    return Sin(degrees + 90);
}

/// A level direction: 0 is to the right, 90 away.
inline Vec3 Heading(float degrees) {
    return {Cos(degrees), 0, Sin(degrees)};
}

inline int Floor(float value) {
    return int(std::floor(value));
}

inline float Fraction(float value) {
    return value - std::floor(value);
}

/// Soft patches about one unit across, from 0 to 1.
inline float Noise(Vec2 at, std::uint32_t seed = 0) {
    const int x = Floor(at.x), y = Floor(at.y);
    const float across = SmoothStep(Fraction(at.x)), down = SmoothStep(Fraction(at.y));
    return Lerp(Lerp(HashUnit(x, y, seed), HashUnit(x + 1, y, seed), across),
                Lerp(HashUnit(x, y + 1, seed), HashUnit(x + 1, y + 1, seed), across), down);
}

/// Patches with ragged edges.
inline float RoughNoise(Vec2 at, std::uint32_t seed = 0) {
    return 0.58f * Noise(at, seed) + 0.28f * Noise(at * 2.3f, seed + 1) + 0.14f * Noise(at * 5.7f, seed + 2);
}

/// Repeatable chance for scattering things.
class Dice {
public:
    explicit Dice(int seed) : _random(std::uint32_t(seed)) {}
    explicit Dice(Vec3 place) : Dice(Floor(place.x * 131 + place.y * 57 + place.z * 977)) {}

    float Between(float low, float high) { return Lerp(low, high, _random.Unit()); }
    float Around(float spread) { return Between(-spread, spread); }
    bool Chance(float likelihood) { return Between(0, 1) < likelihood; }
    Vec3 Within(Vec3 spread) { return {Around(spread.x), Around(spread.y), Around(spread.z)}; }
    Vec3 Direction() { return glm::normalize(Within(Vec3(1))); }
    template <class List>
    auto Pick(const List& list) {
        return _random.Pick(list);
    }

private:
    Random _random;
};

} // namespace Dovi::Art::Story
