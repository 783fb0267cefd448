/*
 * The arithmetic on which the sounds are built: curves are sampled into signals, and signals are
 * scaled, faded, folded and added together. Times are given in seconds and turned into sample
 * positions here, by one rounding rule.
 */
#include "sound/Signal.h"

#include <algorithm>
#include <cmath>

namespace Dovi::Art::Sound {
namespace {

// Half a cosine wave from 0 to 1, level at both ends. Progress outside that range is held at the
// nearer end.
double Ease(double progress) {
    return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(progress, 0.0, 1.0));
}

} // namespace

std::size_t SampleCount(double seconds) {
    return std::lround(seconds * SampleRate);
}

Signal Render(double seconds, const Curve& wave) {
    Signal sound(SampleCount(seconds));
    for (std::size_t index = 0; index < sound.size(); ++index)
        sound[index] = wave(double(index) / SampleRate);
    return sound;
}

void Mix(Signal& mix, const Signal& sound, double gain, double start) {
    // The start must not be negative, as the offset is unsigned.
    const std::size_t offset = SampleCount(start);
    mix.resize(std::max(mix.size(), offset + sound.size()));
    for (std::size_t index = 0; index < sound.size(); ++index)
        mix[offset + index] += sound[index] * gain;
}

void Mix(Stereo& mix, const Signal& sound, double gain, double start, double pan) {
    // Pan -1, 0 and 1 become 0, 45 and 90 degrees. The squares of cosine and sine add up to 1, so
    // a sound keeps its power wherever it is placed; in the middle each side gets about 0.71.
    const double angle = (pan + 1) * Tau / 8;
    Mix(mix.Left, sound, gain * std::cos(angle), start);
    Mix(mix.Right, sound, gain * std::sin(angle), start);
}

double Peak(const Signal& sound) {
    double peak = 0;
    for (const double sample : sound)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

void Amplify(Signal& sound, double gain) {
    for (double& sample : sound)
        sample *= gain;
}

Signal Faded(Signal sound, double inSeconds, double outSeconds) {
    const std::size_t last = sound.size() - 1;
    for (std::size_t index = 0; index <= last; ++index)
        sound[index] *= Ease(index / (inSeconds * SampleRate)) * Ease((last - index) / (outSeconds * SampleRate));
    return sound;
}

Signal Looped(const Signal& sound, double seconds) {
    Signal loop(SampleCount(seconds));
    // In a 40 second loop, a sample at 41 seconds is added to the one at 1 second. Anything longer
    // wraps as often as it needs to.
    for (std::size_t index = 0; index < sound.size(); ++index)
        loop[index % loop.size()] += sound[index];
    return loop;
}

double FromDecibels(double decibels) {
    // Dividing by 20 makes this a ratio of amplitudes, not of power: -6 gives about 0.5.
    return std::pow(10, decibels / 20);
}

double Decay(double time, double seconds) {
    return std::exp(-time / seconds);
}

Curve Glide(std::vector<std::pair<double, double>> points) {
    return [points = std::move(points)](double time) {
        // Points must be in order of time. Before the first, the progress is negative and Ease
        // holds it at 0, which gives the first value. Two points at the same time make a jump.
        for (std::size_t next = 1; next < points.size(); ++next) {
            const auto [start, from] = points[next - 1];
            const auto [end, to] = points[next];
            if (time < end)
                return std::lerp(from, to, Ease((time - start) / (end - start)));
        }
        return points.back().second;
    };
}

} // namespace Dovi::Art::Sound
