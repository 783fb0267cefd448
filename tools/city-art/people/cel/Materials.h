/*
 * Builds five-step colour ramps as compile-time constants, many of them by placing palette entries
 * at some steps and hand-picked colours at the rest. The figures pass whole ramps to the drawing
 * calls and also index single entries, such as BlackHair[1] for brows, so both uses depend on the
 * order of the steps.
 */
#pragma once

#include "common/Palette.h"

/// The town's ramps, filled out to the five tones of a cel: line, deep, shade, base and light.
namespace Dovi::Art::People::Materials {

// Skin[3] is the fourth entry here but the fifth in TanSkin, so the light of tan skin equals the
// base of fair skin.
inline constexpr Ramp FairSkin{Skin[0], Hex(0xb4744c), Hex(0xd49a6a), Skin[3], Hex(0xf6d3a6)};
inline constexpr Ramp TanSkin{Hex(0x5e3524), Skin[1], Hex(0xbd8054), Hex(0xd9a270), Skin[3]};
inline constexpr Ramp Blush{Skin[0], Hex(0xb4664c), Hex(0xd48a66), Hex(0xecaa84), Hex(0xf4b898)};

inline constexpr Ramp BrownHair{Ink, Hex(0x33202a), Hex(0x452a2a), Hex(0x5e3a2e), Hex(0x8c5a3c)};
inline constexpr Ramp BlackHair{Hex(0x1c1420), Hex(0x231c2c), Hex(0x2c2638), Hex(0x3c3850), Hex(0x62628a)};
// Steel holds the same four Stone entries one place later, after Ink: its base is Stone[2], while
// the base here is Stone[3].
inline constexpr Ramp GreyHair{Stone[0], Stone[1], Stone[2], Stone[3], Plaster[2]};

inline constexpr Ramp Cream{Hex(0x6e5648), Hex(0xb09a80), Hex(0xd6c8ae), Plaster[3], Hex(0xfffcf2)};
inline constexpr Ramp Linen{Stone[1], Hex(0x9c9cae), Hex(0xc8ccd4), Hex(0xf0f0ea), White};
// Teal[2] moves up to the base, and a new shade fills the gap after Teal[1]; SkyCloth is built the
// same way.
inline constexpr Ramp TealCloth{Teal[0], Teal[1], Hex(0x43857e), Teal[2], Hex(0x82c2b0)};
inline constexpr Ramp RoseCloth{Rose[0], Hex(0xa8486e), Hex(0xd06c90), Rose[2], Hex(0xfabccb)};
inline constexpr Ramp LeafCloth{Leaf[0], Leaf[1], Hex(0x4c8c56), Hex(0x74b062), Hex(0xa8d078)};
inline constexpr Ramp SkyCloth{Sky[0], Sky[1], Hex(0x5c84c0), Sky[2], Hex(0xa0c4e4)};
inline constexpr Ramp Navy{Hex(0x1e2040), Sky[0], Hex(0x36487e), Hex(0x465e9a), Hex(0x5c7cb8)};
inline constexpr Ramp Brick{Hex(0x561a1c), Roof[0], Hex(0x9c3c28), Hex(0xc25434), Hex(0xe0784a)};
inline constexpr Ramp Fleece{Hex(0x35304e), Hex(0x5a5680), Hex(0x7c78a2), Hex(0xa09cc0), Hex(0xc4c2dc)};
inline constexpr Ramp Saffron{Wood[0], Hex(0xa86c24), Hex(0xd09a34), Hex(0xf0c454), Gold[2]};
inline constexpr Ramp Orange{Roof[0], Roof[1], Hex(0xcc5e2a), Hex(0xec8034), Roof[3]};
inline constexpr Ramp Leather{WarmInk, Wood[0], Wood[1], Wood[2], Wood[3]};
inline constexpr Ramp Khaki{Wood[0], Hex(0x846c54), Plaster[0], Plaster[1], Plaster[2]};
inline constexpr Ramp Steel{Ink, Stone[0], Stone[1], Stone[2], Stone[3]};
inline constexpr Ramp Brass{Wood[0], Hex(0x96601e), Gold[0], Gold[1], Gold[2]};
inline constexpr Ramp Crimson{Hex(0x42121e), Red[0], Hex(0x96221e), Hex(0xc8382a), Hex(0xee7058)};
inline constexpr Ramp Violet{Hex(0x22163a), Hex(0x38225a), Hex(0x54307c), Hex(0x7444a0), Hex(0xa070c8)};

} // namespace Dovi::Art::People::Materials
