#pragma once

#include "sound/Signal.h"

namespace Dovi::Art::Sound {

/// Forty seconds that loop: a morning tune in the five notes of degung.
Stereo MenuTheme();

} // namespace Dovi::Art::Sound
