#pragma once

#include <cstdint>
#include <iterator>

namespace Dovi::Art {

/// The same well-mixed bits for the same place and seed, whatever was drawn before.
constexpr std::uint32_t Hash(int x, int y, std::uint32_t seed = 0) {
    std::uint32_t bits = std::uint32_t(x) * 0x9e3779b1u ^ std::uint32_t(y) * 0x85ebca77u ^ (seed + 1) * 0xc2b2ae3du;
    bits = (bits ^ bits >> 16) * 0x7feb352du;
    bits = (bits ^ bits >> 15) * 0x846ca68bu;
    return bits ^ bits >> 16;
}

/// `Hash` as a number from 0 up to 1.
constexpr float HashUnit(int x, int y, std::uint32_t seed = 0) {
    return float(Hash(x, y, seed) >> 8) / float(1 << 24);
}

/// Smooth blotches from 0 to 1, about `size` pixels across: variation in clusters rather than speckle.
constexpr float Noise(int x, int y, int size, std::uint32_t seed = 0) {
    const auto cell = [size](int v) { return (v >= 0 ? v : v - size + 1) / size; };
    const auto ease = [size](int v) { return float(v * v * (3 * size - 2 * v)) / float(size * size * size); };
    const int column = cell(x), row = cell(y);
    const float across = ease(x - column * size), down = ease(y - row * size);
    const auto along = [&](int r) {
        return HashUnit(column, r, seed) * (1 - across) + HashUnit(column + 1, r, seed) * across;
    };
    return along(row) * (1 - down) + along(row + 1) * down;
}

/// A sequence that is the same on every machine, which the standard distributions are not. Compilers evaluate a
/// call's arguments in different orders, so draw twice in one expression only inside braces.
class Random {
public:
    constexpr explicit Random(std::uint32_t seed) : _seed(seed) {}

    constexpr std::uint32_t Next() { return Hash(_drawn++, 0x5eed, _seed); }
    /// Both ends are included.
    constexpr int Between(int low, int high) { return low + int(Next() % std::uint32_t(high - low + 1)); }
    constexpr float Unit() { return float(Next() >> 8) / float(1 << 24); }
    constexpr bool Chance(float probability) { return Unit() < probability; }

    template <class Items>
    constexpr const auto& Pick(const Items& items) {
        return std::begin(items)[Between(0, int(std::size(items)) - 1)];
    }

private:
    std::uint32_t _seed;
    int _drawn = 0;
};

} // namespace Dovi::Art
