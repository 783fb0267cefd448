#pragma once

#include "city/Prop.h"

namespace Dovi::Art::City {

/// The scene after dark: shutters down, windows lit and a pool of lamplight in each of the boxes.
Canvas Nightfall(const Prop& scene, std::span<const Box> pools);

} // namespace Dovi::Art::City
