#pragma once

#include "sound/Signal.h"

/// A small gamelan. Each plays one note, held for `seconds` if it is an instrument that can be damped.
namespace Dovi::Art::Sound {

using Instrument = Signal (*)(double hertz, double seconds);

/// Bronze bars, in pairs tuned a little apart so that they shimmer.
Signal Saron(double hertz, double seconds);

/// Small bronze pots, round and short.
Signal Bonang(double hertz, double seconds);

/// A bamboo flute.
Signal Suling(double hertz, double seconds);

/// A plucked bass, with enough overtones to be heard from a phone.
Signal Bass(double hertz, double seconds);

Signal Gong(double hertz, double seconds);

/// A hand drum.
Signal Kendang(double hertz, double seconds);

} // namespace Dovi::Art::Sound
