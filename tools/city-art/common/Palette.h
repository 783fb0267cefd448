/*
 * Defines the colours and material ramps that the drawing code shares, with helpers to make a
 * pixel from a hex number and to blend two. A ramp copies its steps into a fixed array and clamps
 * the index on reading, so callers may step past either end. That lets ramps of three, four or
 * five steps serve the same shading code.
 */
#pragma once

#include "base/Color.h"

#include <array>
#include <initializer_list>

namespace Dovi::Art {

using Pixel = Color32;

constexpr Pixel Hex(std::uint32_t rgb, std::uint8_t alpha = 255) {
    return Pixel::Hex(rgb, alpha);
}

/// `t` of the way from one colour to another, alpha too.
constexpr Pixel Mix(Pixel from, Pixel to, float t) {
    return Lerp(Color(from), Color(to), t).ToBytes();
}

/// The shades of one material, dark to light.
class Ramp {
public:
    constexpr Ramp() = default;
    // Holds at most 12 steps, the size of the array.
    constexpr Ramp(std::initializer_list<Pixel> steps) {
        for (Pixel step : steps)
            _steps[_size++] = step;
    }

    /// A step beyond either end gives that end.
    constexpr Pixel operator[](int step) const { return _steps[std::clamp(step, 0, _size - 1)]; }
    // Zero means a ramp without colours. Indexing and `Lightest` need at least one step, because
    // the last index would otherwise be -1.
    constexpr int Size() const { return _size; }
    constexpr Pixel Darkest() const { return _steps[0]; }
    constexpr Pixel Lightest() const { return _steps[_size - 1]; }

private:
    std::array<Pixel, 12> _steps{};
    int _size = 0;
};

inline constexpr Pixel Clear{};
inline constexpr Pixel Ink = Hex(0x2a1a24);
inline constexpr Pixel WarmInk = Hex(0x3e1f10);
inline constexpr Pixel White = Hex(0xffffff);
/// Laid over the ground beneath whatever stands on it.
inline constexpr Pixel Shadow = Ink.WithAlpha(72);

inline constexpr Ramp Wood{Hex(0x5a3423), Hex(0x7e4a2c), Hex(0xa4663a), Hex(0xc98f55), Hex(0xe6bb7d)};
// With four steps, indices 3 and 4 both give the last colour, so `Tone::Base` and `Tone::Light`
// look the same on this ramp.
inline constexpr Ramp Roof{Hex(0x7a2e26), Hex(0xb04a2a), Hex(0xe4712c), Hex(0xf6a66a)};
inline constexpr Ramp Plaster{Hex(0x9c8670), Hex(0xc4aa88), Hex(0xddd4c0), Hex(0xf5f0e3)};
inline constexpr Ramp Skin{Hex(0x6b3f2a), Hex(0x9c6240), Hex(0xc98c5c), Hex(0xe8bb89)};
inline constexpr Ramp Rose{Hex(0x6d2f56), Hex(0xc8587f), Hex(0xf096b0)};
inline constexpr Ramp Leaf{Hex(0x1f4437), Hex(0x2f6b41), Hex(0x5c9e60), Hex(0x9bc565), Hex(0xd6e487)};
inline constexpr Ramp Teal{Hex(0x1e4a52), Hex(0x356b65), Hex(0x58a097), Hex(0x9fd6c4)};
inline constexpr Ramp Sky{Hex(0x2b3566), Hex(0x4568a8), Hex(0x78a0d6), Hex(0xc4e0ec)};
inline constexpr Ramp Stone{Hex(0x3a3a44), Hex(0x5d5a68), Hex(0x88848c), Hex(0xb5afae)};
inline constexpr Ramp Gold{Hex(0xbc8024), Hex(0xecb83c), Hex(0xfce07a)};
inline constexpr Ramp Red{Hex(0x6e1b1e), Hex(0xb02a1e), Hex(0xe0584a)};

} // namespace Dovi::Art
