/*
 * Defines the five-step colour ramps and the few single colours that the outdoor drawing code
 * paints with. Shades derives a ramp from one RGB value at compile time, while ramps with shades
 * of their own are spelled out by hand, darkest first. Both kinds follow the order of Step, so
 * drawing code can take either and pick outline, shadow and highlight by the same index.
 */
#pragma once

#include "common/Palette.h"

namespace Dovi::Art::City::Outdoor {

/// The steps of every ramp that `Shades` makes.
enum Step { Edge, Deep, Dim, Base, Bright };

/// Five shades of a paint, cooler in shadow and warmer in light.
constexpr Ramp Shades(std::uint32_t rgb) {
    const Pixel base = Hex(rgb);
    // The order must match Step. The tints are fixed, so a paint darker than they are would get
    // shadow steps lighter than itself.
    return {Mix(base, Hex(0x281626), 0.72f), Mix(base, Hex(0x35264e), 0.42f), Mix(base, Hex(0x54406c), 0.2f), base,
            Mix(base, Hex(0xfff6d8), 0.42f)};
}

inline constexpr Ramp Whitewash = Shades(0xf3ecdc);
inline constexpr Ramp Cream = Shades(0xeed9ac);
inline constexpr Ramp Butter = Shades(0xf3cf72);
inline constexpr Ramp Peach = Shades(0xf0b088);
inline constexpr Ramp Mint = Shades(0xa9d6b0);
inline constexpr Ramp Powder = Shades(0xa8cbe0);
inline constexpr Ramp Blush = Shades(0xf5b8c6);
inline constexpr Ramp Concrete = Shades(0xc2b6a8);
inline constexpr Ramp Zinc = Shades(0x9aa6b0);
inline constexpr Ramp Iron = Shades(0x55525f);
inline constexpr Ramp Scarlet = Shades(0xd2402f);
inline constexpr Ramp Orange = Shades(0xec8430);
inline constexpr Ramp Yellow = Shades(0xf4c23a);
inline constexpr Ramp Emerald = Shades(0x33905c);
inline constexpr Ramp Lagoon = Shades(0x3f9a94);
inline constexpr Ramp Cobalt = Shades(0x3f74c0);
inline constexpr Ramp Magenta = Shades(0xd8588c);
inline constexpr Ramp Sandstone = Shades(0xdcc39c);
inline constexpr Ramp Terracotta = Shades(0xcf8f6c);
inline constexpr Ramp Brick = Shades(0xb85c3e);

// Wood is shifted up by one to make room for the ink outline, so Teak[Base] is Wood[2].
inline constexpr Ramp Teak{WarmInk, Wood[0], Wood[1], Wood[2], Wood[3]};
inline constexpr Ramp Bamboo{Wood[0], Wood[2], Wood[3], Wood[4], Hex(0xf6dfa8)};
inline constexpr Ramp Clay{Hex(0x52201f), Hex(0x8a3626), Hex(0xb04a2a), Hex(0xd4662f), Hex(0xee9152)};
inline constexpr Ramp OldClay{Hex(0x40211f), Hex(0x66332a), Hex(0x87452f), Hex(0xa65c38), Hex(0xc47f4c)};
inline constexpr Ramp GreenGlaze{Hex(0x16332f), Hex(0x1f5546), Hex(0x2b7354), Hex(0x409464), Hex(0x7cbf80)};
inline constexpr Ramp Slate = Shades(0x5c7096);
inline constexpr Ramp Water{Hex(0x1e4a52), Hex(0x2f7078), Hex(0x429096), Hex(0x5cb0ae), Hex(0xbfe8dc)};

/// The paints of packets, pennants and washing.
inline constexpr std::array Assorted{Scarlet, Yellow, Cobalt, Emerald, Whitewash, Orange, Magenta};

inline constexpr Pixel Chalk = Hex(0xfff8e6);
inline constexpr Pixel Lamplight = Hex(0xffe08c);
inline constexpr Pixel DimLamplight = Hex(0xf4b058);
// Alpha 70 lets the ground show through, and shadows that overlap add up to a darker one.
inline constexpr Pixel CastShadow = Hex(0x33244e, 70);

} // namespace Dovi::Art::City::Outdoor
