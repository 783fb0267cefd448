/*
 * Gathers the colours that rooms are painted in: ramps cut from the shared palette or mixed from
 * literals, a few single pixels, and two helpers that derive further shades. All of it is
 * constexpr, so furnishing code can use the values in constants of its own.
 */
#pragma once

#include "common/Palette.h"

namespace Dovi::Art::City::Indoors {

// Furniture takes any four-step ramp: its shadow, its front, its lit top and its highlight.
inline constexpr Ramp Ebony{WarmInk, Wood[0], Wood[1], Wood[2]};
inline constexpr Ramp Teak{Wood[0], Wood[1], Wood[2], Wood[3]};
inline constexpr Ramp Pine{Wood[1], Wood[2], Wood[3], Wood[4]};
inline constexpr Ramp Bamboo{Wood[2], Wood[3], Wood[4], Hex(0xf3d9a4)};
inline constexpr Ramp Green{Leaf[0], Leaf[1], Leaf[2], Leaf[3]};
inline constexpr Ramp Scarlet{Red[0], Red[1], Red[2], Hex(0xf29a84)};
// The gold palette supplies the upper three steps and wood lends the shadow.
inline constexpr Ramp Brass{Wood[1], Gold[0], Gold[1], Gold[2]};
inline constexpr Ramp Pink{Rose[0], Rose[1], Rose[2], Hex(0xfbd5dc)};
inline constexpr Ramp Steel{Stone[1], Stone[2], Stone[3], Hex(0xe4e4e6)};
inline constexpr Ramp Iron{Ink, Stone[0], Stone[1], Stone[2]};
inline constexpr Ramp Enamel{Hex(0x9a9cab), Hex(0xcfd0d2), Plaster[3], White};

inline constexpr Ramp Cream{Hex(0xb89868), Hex(0xdcc08e), Hex(0xf0dcae), Hex(0xfaeecb)};
inline constexpr Ramp Mint{Hex(0x6f9c8a), Hex(0x9cc4a8), Hex(0xc2dfc0), Hex(0xe2f0d6)};
inline constexpr Ramp Powder{Hex(0x7890b0), Hex(0xa2bcd2), Hex(0xc6dbe4), Hex(0xe6f0ee)};
inline constexpr Ramp Blush{Hex(0xb87c8c), Hex(0xe0a8ae), Hex(0xf4ccc8), Hex(0xfce8de)};
inline constexpr Ramp Clay{Hex(0x6e3a2c), Hex(0x9c5638), Hex(0xba7048), Hex(0xd4905e)};

inline constexpr Pixel Paper = Plaster[3];
inline constexpr Pixel Lamplight = Hex(0xffe2a0);

/// The colours of packets, book spines and bunting.
inline constexpr Ramp Assorted[] = {Scarlet, Sky, Brass, Green, Roof, Teal, Pink, Enamel};

/// A shade between two steps of a ramp.
constexpr Pixel Tone(const Ramp& ramp, float step) {
    // Step 2.5 gives an even mix of steps 2 and 3. The step above is read even for a whole number,
    // so on a four-step ramp `step` must be at least 0 and below 3.
    return Mix(ramp[int(step)], ramp[int(step) + 1], step - float(int(step)));
}

constexpr Pixel Dark(std::uint8_t alpha) {
    return Ink.WithAlpha(alpha);
}

} // namespace Dovi::Art::City::Indoors
