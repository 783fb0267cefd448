#pragma once

#include "base/Math.h"

namespace Dovi::UI {

/// The scale of something that springs up from nothing, past its size by `overshoot` and back, as `t` goes 0 to 1.
inline float PopIn(float t, float overshoot) {
    return std::sin(Pi * t / 2) * (1 + overshoot * std::sin(Pi * t));
}

} // namespace Dovi::UI
