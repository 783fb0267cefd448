/*
 * Two forms of a colour: bytes for pixels and floats for arithmetic. A `Color32` turns into a
 * `Color` implicitly, so pixels can go straight into blending, while the way back needs an
 * explicit `ToBytes`, which clamps and rounds.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace Dovi {

/// One pixel, laid out as image files and textures have it.
struct Color32 {
    std::uint8_t R = 0, G = 0, B = 0, A = 0;

    static constexpr Color32 Hex(std::uint32_t rgb, std::uint8_t alpha = 255) {
        // Each cast keeps the low eight bits, so 0xf096b0 splits into 0xf0, 0x96 and 0xb0.
        return {std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb), alpha};
    }

    constexpr Color32 WithAlpha(std::uint8_t alpha) const { return {R, G, B, alpha}; }
    constexpr bool operator==(const Color32&) const = default;
};

/// A colour with channels from 0 to 1.
struct Color {
    float R = 1, G = 1, B = 1, A = 1;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1) : R(r), G(g), B(b), A(a) {}
    constexpr Color(Color32 c) : R(c.R / 255.f), G(c.G / 255.f), B(c.B / 255.f), A(c.A / 255.f) {}

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) { return Color(Color32::Hex(rgb)).WithAlpha(alpha); }

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    constexpr Color32 ToBytes() const { return {Byte(R), Byte(G), Byte(B), Byte(A)}; }
    // Alpha is multiplied as well, so an opaque factor leaves transparency unchanged.
    constexpr Color operator*(Color other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }
    constexpr bool operator==(const Color&) const = default;

private:
    static constexpr std::uint8_t Byte(float channel) {
        // Adding a half rounds to the nearest byte: 0.5 gives 128. Clamping first keeps
        // out-of-range sums from wrapping.
        return std::uint8_t(std::clamp(channel, 0.f, 1.f) * 255 + 0.5f);
    }
};

/// `t` is clamped to 0..1.
constexpr Color Lerp(Color from, Color to, float t) {
    t = std::clamp(t, 0.f, 1.f);
    return {from.R + (to.R - from.R) * t, from.G + (to.G - from.G) * t, from.B + (to.B - from.B) * t,
            from.A + (to.A - from.A) * t};
}

namespace Colors {
inline constexpr Color White{1, 1, 1};
inline constexpr Color Black{0, 0, 0};
// Its channels are black, so a `Lerp` from here to white passes through half-transparent grey.
inline constexpr Color Clear{0, 0, 0, 0};
} // namespace Colors

} // namespace Dovi
