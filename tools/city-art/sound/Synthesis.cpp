/*
 * Makes the raw material of the instruments and effects: struck modes, tones that follow a pitch,
 * filtered noise, and the echoes of a room. Generators return new signals, which can then be
 * passed through the filter and the loudness shapers. Pitches and loudnesses are curves read once
 * for each sample, so they can move while the sound lasts.
 */
#include "sound/Synthesis.h"

#include "common/Random.h"

#include <cmath>

namespace Dovi::Art::Sound {
namespace {

/// Nothing above this is wanted: it sounds harsh on a phone and costs bytes.
constexpr double HighestHertz = 11000;

/// A delay that feeds itself, losing its highs each time round.
Signal Echoes(const Signal& sound, std::size_t delay, double tailSeconds) {
    constexpr double Dullness = 0.35;
    // Chosen so that the trips made within tailSeconds add up to a loss of 60 decibels. A delay of
    // 1283 samples with a tail of 1.7 seconds loses about 1 decibel a trip, a factor of 0.89.
    const double feedback = FromDecibels(-60.0 * delay / SampleRate / tailSeconds);
    Signal echoes(sound.size());
    double dulled = 0;
    for (std::size_t index = delay; index < sound.size(); ++index) {
        // Takes 0.65 of the echo and 0.35 of the previous result, a simple low-pass. Steady and
        // slow parts come through whole, so only the highs die faster than the tail asks.
        dulled = std::lerp(echoes[index - delay], dulled, Dullness);
        echoes[index] = sound[index - delay] + dulled * feedback;
    }
    return echoes;
}

/// Smears each echo into many without colouring it.
Signal Diffused(const Signal& sound, std::size_t delay) {
    constexpr double Smear = 0.5;
    Signal diffused(sound.size());
    for (std::size_t index = 0; index < sound.size(); ++index) {
        // An all-pass filter, which needs the same Smear in all three places, with these signs. A
        // single 1 comes out as -0.5, then 0.75, 0.375 and so on, one delay apart.
        diffused[index] = -Smear * sound[index];
        if (index >= delay)
            diffused[index] += sound[index - delay] + Smear * diffused[index - delay];
    }
    return diffused;
}

} // namespace

Signal Struck(std::span<const Mode> modes, double hertz, double seconds) {
    constexpr double MalletSeconds = 0.002;
    Signal sound(SampleCount(seconds));
    for (const Mode& mode : modes) {
        const double pitch = hertz * mode.Ratio;
        const auto ring = [&](double time) { return std::sin(Tau * pitch * time) * Decay(time, mode.DecaySeconds); };
        // Modes that are too high are dropped before they are rendered.
        if (pitch < HighestHertz)
            Mix(sound, Render(seconds, ring), mode.Gain);
    }
    // The short rise softens the blow, and the last third of the note is eased down to silence as
    // if damped.
    return Faded(std::move(sound), MalletSeconds, seconds / 3);
}

Signal Tone(double seconds, const Curve& hertz, std::span<const double> harmonics) {
    // The phase is added up sample by sample, since pitch times time would jump whenever the pitch
    // moved. This relies on Render calling once per sample and in order.
    return Render(seconds, [&, phase = 0.0](double time) mutable {
        const double pitch = hertz(time);
        double sample = 0;
        // At 440 hertz this stops after 24 harmonics, as the 25th would fall on 11000.
        for (std::size_t number = 1; number <= harmonics.size() && pitch * number < HighestHertz; ++number)
            sample += harmonics[number - 1] * std::sin(phase * number);
        phase += Tau * pitch / SampleRate;
        return sample;
    });
}

Signal Sine(double seconds, const Curve& hertz) {
    constexpr double Fundamental[] = {1};
    return Tone(seconds, hertz, Fundamental);
}

Signal Buzz(double seconds, const Curve& hertz) {
    std::vector<double> harmonics(40);
    // Strengths of 1, 1/2, 1/3 and on are those of a sawtooth wave. Below 275 hertz all forty
    // sound.
    for (std::size_t index = 0; index < harmonics.size(); ++index)
        harmonics[index] = 1.0 / (index + 1);
    return Tone(seconds, hertz, harmonics);
}

Signal Breath(double seconds, const Curve& hertz, double focus) {
    Random random(1);
    const Signal noise = Render(seconds, [&](double) { return random.Unit() * 2 - 1; });
    // Twice, or the hiss far above the pitch comes through.
    Signal breath = BandPassed(BandPassed(noise, hertz, focus), hertz, focus);
    // Filtering leaves the noise at a level that depends on pitch and focus, so it is brought back
    // to a peak of 1.
    Amplify(breath, 1 / Peak(breath));
    return breath;
}

Signal BandPassed(Signal sound, const Curve& hertz, double focus) {
    // A state-variable filter, which stays stable while its pitch moves.
    double bandState = 0, lowState = 0;
    for (std::size_t index = 0; index < sound.size(); ++index) {
        // The tangent puts the centre exactly on the wanted pitch, which must stay below half the
        // sample rate.
        const double step = std::tan(std::numbers::pi * hertz(double(index) / SampleRate) / SampleRate);
        const double band = (bandState + step * (sound[index] - lowState)) / (1 + step * (step + 1 / focus));
        bandState = 2 * band - bandState;
        lowState += 2 * step * band;
        // The band is louder by a factor of focus at its centre; dividing evens that out, so focus
        // changes the width and not the level there.
        sound[index] = band / focus;
    }
    return sound;
}

Signal Shaped(Signal sound, const Curve& loudness) {
    for (std::size_t index = 0; index < sound.size(); ++index)
        sound[index] *= loudness(double(index) / SampleRate);
    return sound;
}

Signal Decaying(Signal sound, double decaySeconds) {
    return Shaped(std::move(sound), [=](double time) { return Decay(time, decaySeconds); });
}

Signal Reverberation(const Signal& sound, double tailSeconds, int spread) {
    // Primes, so that no two walls' echoes pile up into a note.
    constexpr int WallDelays[] = {1283, 1429, 1567, 1709, 1871, 2011};
    constexpr int DiffusionDelays[] = {557, 347, 223};

    Signal dry = sound;
    // Echoes and Diffused return as many samples as they are given, so room for the tail is added
    // first.
    dry.resize(dry.size() + SampleCount(tailSeconds));
    Signal wet;
    // The walls echo side by side and are averaged, while the diffusers below run one after
    // another on the sum. The result holds only what the room adds; the caller mixes it with the
    // dry sound.
    for (const int delay : WallDelays)
        Mix(wet, Echoes(dry, delay + spread, tailSeconds), 1.0 / std::size(WallDelays));
    for (const int delay : DiffusionDelays)
        wet = Diffused(wet, delay + spread);
    return wet;
}

} // namespace Dovi::Art::Sound
