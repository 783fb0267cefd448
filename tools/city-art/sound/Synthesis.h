#pragma once

#include "sound/Signal.h"

#include <span>

namespace Dovi::Art::Sound {

/// One of the ways in which a struck thing rings.
struct Mode {
    double Ratio;
    double Gain;
    double DecaySeconds;
};

/// A bar, a pot, a skin or a block, hit once.
Signal Struck(std::span<const Mode> modes, double hertz, double seconds);

/// A sustained tone that follows a pitch; `harmonics` are the strengths of its first few.
Signal Tone(double seconds, const Curve& hertz, std::span<const double> harmonics);

/// A sine that follows a pitch.
Signal Sine(double seconds, const Curve& hertz);

/// A buzz with every harmonic, for a throat to shape.
Signal Buzz(double seconds, const Curve& hertz);

/// Noise around a moving pitch; the higher `focus`, the more it whistles.
Signal Breath(double seconds, const Curve& hertz, double focus);

Signal BandPassed(Signal sound, const Curve& hertz, double focus);
Signal Shaped(Signal sound, const Curve& loudness);
Signal Decaying(Signal sound, double decaySeconds);

/// What a roofed pavilion gives back. Different `spread`s echo differently, as two ears would hear it.
Signal Reverberation(const Signal& sound, double tailSeconds, int spread = 0);

} // namespace Dovi::Art::Sound
