#pragma once

#include "common/Sheet.h"

namespace Dovi::Art::People {

/// Several pixel sheets written side by side, parted by `|`, so that their rows line up for the eye.
std::vector<Canvas> Strip(std::string_view rows, const Legend& legend = {});

/// Frames of one size, left to right.
Canvas Row(const std::vector<Canvas>& frames);

} // namespace Dovi::Art::People
