#pragma once

#include "base/Math.h"
#include "engine/scene/Routine.h"

namespace Dovi::Engine {

namespace Ease {
constexpr float OutQuad(float t) {
    return 1 - (1 - t) * (1 - t);
}

constexpr float OutCubic(float t) {
    return 1 - (1 - t) * (1 - t) * (1 - t);
}
} // namespace Ease

/// Calls `step` once a frame, this one included, with the share of `duration` that has passed; last with exactly 1.
///
///     co_await Tween(0.3f, [&](float t) { group.Alpha = SmoothStep(t); });
Routine Tween(float duration, std::function<void(float)> step, Clock clock = Clock::Scaled);

} // namespace Dovi::Engine
