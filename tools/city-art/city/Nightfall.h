#pragma once

#include "city/Prop.h"

namespace Dovi::Art::City {

struct Night {
    /// Shutters down, windows lit, and a pool of light under each lamp.
    Canvas Picture;
    /// Only what shines or is shone on. The game's night light can only darken, so it draws this on top, unlit.
    Canvas Lamps;
};

Night Nightfall(const Prop& scene, std::span<const Box> pools);

} // namespace Dovi::Art::City
