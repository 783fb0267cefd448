#pragma once

#include <functional>
#include <numbers>
#include <vector>

namespace Dovi::Art::Sound {

/// The rate at which the game mixes.
constexpr int SampleRate = 44100;
constexpr double Tau = 2 * std::numbers::pi;

/// One channel of sound, full scale being 1.
using Signal = std::vector<double>;

/// A value that changes with the seconds since a sound began.
using Curve = std::function<double(double time)>;

struct Stereo {
    Signal Left;
    Signal Right;
};

std::size_t SampleCount(double seconds);

/// Calls `wave` once for each sample, in order.
Signal Render(double seconds, const Curve& wave);

/// Adds `sound` from the given moment, lengthening `mix` if it must.
void Mix(Signal& mix, const Signal& sound, double gain = 1, double start = 0);

/// The same, placed between -1 (left) and 1 (right).
void Mix(Stereo& mix, const Signal& sound, double gain, double start, double pan);

double Peak(const Signal& sound);
void Amplify(Signal& sound, double gain);

/// Eases both ends to silence, so that neither clicks.
Signal Faded(Signal sound, double inSeconds, double outSeconds);

/// Lays whatever rings on past `seconds` over the beginning, just as it is heard the second time round.
Signal Looped(const Signal& sound, double seconds);

double FromDecibels(double decibels);

/// From 1, falling to a third in about `seconds`.
double Decay(double time, double seconds);

/// Passes smoothly through (time, value) points, and holds the first and last.
Curve Glide(std::vector<std::pair<double, double>> points);

} // namespace Dovi::Art::Sound
