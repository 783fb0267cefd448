#pragma once

#include "city/streets/kit/Brush.h"

namespace Dovi::Art::City::Outdoor {

inline constexpr Ramp Foliage{Hex(0x183a33), Hex(0x245640), Hex(0x357844), Hex(0x569c4e), Hex(0x86bd58), Hex(0xbcdc78)};
inline constexpr Ramp DarkFoliage{Hex(0x14302f), Hex(0x1c463c), Hex(0x286046),
                                  Hex(0x3a7f52), Hex(0x5c9e60), Hex(0x8cbf6c)};

/// What a plant is covered in. Clear blossom means none.
struct Growth {
    Ramp Leaves = Foliage;
    Pixel Blossom = Clear, Heart = Gold[1];
};

inline constexpr Growth Evergreen{DarkFoliage};
inline constexpr Growth Cempaka{Foliage, Hex(0xfff4c8)};
inline constexpr Growth Bougainvillea{DarkFoliage, Hex(0xe8609c), Hex(0xf8b0cc)};
inline constexpr Growth Flamboyant{Foliage, Hex(0xe8542c), Hex(0xf8a040)};

/// A rounded mass of leaves.
Canvas Crown(Point size, const Growth& growth, int seed);
Prop Bush(Point size, const Growth& growth = {}, int seed = 0);
/// `height` is the whole tree's. The trunk's foot is whitewashed, as on any street.
Prop Tree(int width, int height, const Growth& growth = {}, int seed = 0);
Prop BananaTree();
Prop CoconutPalm(int height, int lean);
/// Some house plant in some pot: each `kind` is different.
Prop PottedPlant(int kind);
Prop Planter(int width, const Growth& growth);
Canvas Hedge(int width, int height, const Growth& growth = {});
/// A mound of leaves and flowers, to lay on the ground.
Canvas FlowerBed(Point size, Pixel first, Pixel second);

} // namespace Dovi::Art::City::Outdoor
