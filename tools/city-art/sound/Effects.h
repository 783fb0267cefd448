#pragma once

#include "sound/Signal.h"

#include <span>
#include <string_view>

namespace Dovi::Art::Sound {

struct Effect {
    std::string_view File;
    Signal (*Make)();
    /// The more often a sound is heard, the softer it is.
    double PeakDecibels;
};

std::span<const Effect> Effects();

} // namespace Dovi::Art::Sound
