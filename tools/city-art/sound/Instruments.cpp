/*
 * Turns a pitch and a length into one note on each instrument. Struck ones sum decaying modes,
 * while the flute and the drum mix a pitched tone with breath noise. Most notes outlast the length
 * asked for, so that neighbours in a melody overlap; the gong keeps to it and the drum ignores it.
 */
#include "sound/Instruments.h"

#include "sound/Synthesis.h"

#include <cmath>

namespace Dovi::Art::Sound {

Signal Saron(double hertz, double seconds) {
    constexpr Mode Modes[] = {{1, 1, 0.9}, {2, 0.08, 0.4}, {2.76, 0.24, 0.2}, {5.4, 0.07, 0.07}, {8.9, 0.03, 0.025}};
    constexpr double ShimmerHertz = 4.5, RingSeconds = 0.45;
    Signal pair = Struck(Modes, hertz, seconds + RingSeconds);
    // The shimmer is added in hertz, not as a ratio, so the pair beats 4.5 times a second on high
    // and low notes alike.
    Mix(pair, Struck(Modes, hertz + ShimmerHertz, seconds + RingSeconds), 0.3);
    return pair;
}

Signal Bonang(double hertz, double seconds) {
    constexpr Mode Modes[] = {{1, 1, 0.26}, {1.52, 0.12, 0.08}, {2.01, 0.2, 0.15}, {3.46, 0.08, 0.05}};
    constexpr double RingSeconds = 0.35;
    return Struck(Modes, hertz, seconds + RingSeconds);
}

Signal Suling(double hertz, double seconds) {
    constexpr double Harmonics[] = {1, 0.2, 0.11, 0.025};
    constexpr double VibratoHertz = 5.2, OverlapSeconds = 0.06;
    const double length = seconds + OverlapSeconds;

    // The player leans up into each note and lets the vibrato grow on the long ones.
    const Curve lean = Glide({{0, 0.975}, {0.07, 1}});
    const Curve vibrato = Glide({{0.2, 0}, {0.7, 0.007}});
    const Curve pitch = [&](double time) {
        return hertz * (lean(time) + vibrato(time) * std::sin(Tau * VibratoHertz * time));
    };
    Signal note = Tone(length, pitch, Harmonics);
    Mix(note, Shaped(Breath(length, Glide({{0, hertz * 2}}), 3), Glide({{0, 0.2}, {0.15, 0.06}})));
    return Faded(Decaying(std::move(note), 3), 0.05, length / 4);
}

Signal Bass(double hertz, double seconds) {
    constexpr Mode Modes[] = {{1, 1, 1.1}, {2, 0.55, 0.6}, {3, 0.3, 0.32}, {4, 0.16, 0.2}, {5, 0.07, 0.12}};
    // The fade at the end takes exactly the 0.08 seconds added, so the note keeps its full body
    // until its step is over.
    return Faded(Struck(Modes, hertz, seconds + 0.08), 0.008, 0.08);
}

Signal Gong(double hertz, double seconds) {
    // The near pairs beat against each other: the slow wave for which a great gong is prized.
    constexpr Mode Modes[] = {{1, 1, 2.2},     {1.02, 0.5, 2.2},  {2, 0.55, 1.6},   {2.025, 0.3, 1.6},
                              {2.98, 0.25, 1}, {4.02, 0.16, 0.8}, {4.07, 0.1, 0.8}, {5.4, 0.06, 0.4}};
    return Faded(Struck(Modes, hertz, seconds), 0.015, seconds / 2);
}

Signal Kendang(double hertz, double) {
    constexpr double Seconds = 0.25;
    // The pitch drops from 1.35 times the note within 35 milliseconds, the give of a struck skin,
    // and a much shorter burst of noise supplies the slap.
    Signal stroke = Decaying(Sine(Seconds, Glide({{0, hertz * 1.35}, {0.035, hertz}})), 0.06);
    Mix(stroke, Decaying(Breath(Seconds, Glide({{0, hertz * 5}}), 1), 0.012), 0.5);
    return Faded(std::move(stroke), 0.001, 0.08);
}

} // namespace Dovi::Art::Sound
