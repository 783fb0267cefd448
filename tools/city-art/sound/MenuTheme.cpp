/*
 * Plays a written score into one seamless stereo loop. Each player's text is read into notes, each
 * note is rendered by that player's instrument, and the result is added to a shared mix at its
 * place in time and between the ears. When all have played, each channel gets its echoes and is
 * folded to exactly the length of the piece, so that what still rings at the end sounds over the
 * beginning.
 */
#include "sound/MenuTheme.h"

#include "common/Random.h"
#include "sound/Instruments.h"
#include "sound/Score.h"
#include "sound/Synthesis.h"

#include <cmath>

namespace Dovi::Art::Sound {
namespace {

constexpr double BeatsPerMinute = 96;
constexpr int StepsPerBar = 8;
constexpr int Bars = 16;
// Half a beat: 30 / 96 is 0.3125 seconds, so a bar lasts 2.5 seconds and the sixteen bars last 40.
constexpr double StepSeconds = 30 / BeatsPerMinute;

// One part of the ensemble. For a part to fill the piece, the steps in its score multiplied by
// Times must come to Bars * StepsPerBar, which is 128.
struct Player {
    Instrument Plays;
    double Gain;
    double Pan;
    // Added to the octave as written: -2 brings the 440 hertz of a plain 1 down to 110.
    int Octave = 0;
    /// A shorter score than the piece is played this many times.
    int Times = 1;
    std::string_view Score;
};

// The bars have the tune for eight bars; the flute answers for eight while they fall back to long notes.
constexpr Player Ensemble[] = {
    {.Plays = Saron, .Gain = 0.5, .Pan = -0.1, .Score = R"(
        5  .  3  4  5  .  1' .  | 7  .  5  .  3  .  .  .  | 4  .  3  4  1' .  7  1' | 5  .  .  .  .  .  3  4  |
        5  .  3  4  5  .  1' .  | 3' .  1' 7  5  .  3  .  | 4  .  5  4  3  .  7, .  | 1  .  .  .  .  .  0  0  |
        0  .  .  .  .  .  .  .  | 0  .  .  .  .  .  .  .  | 0  .  .  .  .  .  .  .  | 0  .  .  .  .  .  .  .  |
        0  .  .  .  .  .  .  .  | 0  .  .  .  .  .  .  .  | 0  .  .  .  .  .  .  .  | 0  .  .  .  7, 1  3  4  )"},
    {.Plays = Suling, .Gain = 0.3, .Pan = 0.15, .Score = R"(
        0  .  .  .  .  .  .  .  | 0  .  .  .  .  .  .  .  | 0  .  .  .  .  .  .  .  | 0  .  .  .  .  .  .  .  |
        0  .  .  .  .  .  .  .  | 0  .  .  .  .  .  .  .  | 0  .  .  .  .  .  .  .  | 0  .  .  .  0  3  5  7  |
        1' .  .  7  1' .  3' .  | 4' .  3' .  1' .  .  0  | 7  .  .  5  7  .  1' .  | 7  .  5  .  3  .  .  0  |
        4  .  .  5  1' .  3' .  | 3' 4' 3' 1' 5  .  .  0  | 4  .  1' .  7  .  5  4  | 5  .  .  .  .  .  0  0  )"},
    {.Plays = Saron, .Gain = 0.17, .Pan = -0.35, .Score = R"(
        3, .  .  .  .  .  .  .  | 5, .  .  .  .  .  .  .  | 4, .  .  .  .  .  .  .  | 7, .  .  .  .  .  .  .  |
        3, .  .  .  .  .  .  .  | 5, .  .  .  .  .  .  .  | 4, .  .  .  5, .  .  .  | 3, .  .  .  .  .  .  .  |
        4  .  .  .  3  .  .  .  | 1  .  .  .  4  .  .  .  | 3  .  .  .  5  .  .  .  | 3  .  .  .  7, .  .  .  |
        1  .  .  .  4  .  .  .  | 5  .  .  .  3  .  .  .  | 1  .  .  .  4  .  .  .  | 7, .  .  .  0  .  .  .  )"},
    {.Plays = Bonang, .Gain = 0.17, .Pan = 0.45, .Score = R"(
        0  5, 1  5, 3  5, 1  5, | 0  5, 7, 5, 3  5, 7, 5, | 0  4, 1  4, 3  4, 1  4, | 0  5, 7, 5, 4  5, 7, 5, |
        0  5, 1  5, 3  5, 1  5, | 0  5, 7, 5, 3  5, 7, 5, | 0  4, 1  4, 0  5, 7, 5, | 0  5, 1  3  5  3  1  5, |
        0  4, 1  4, 3  4, 1  4, | 0  4, 1  4, 3  4, 1  4, | 0  5, 7, 5, 3  5, 7, 5, | 0  5, 7, 5, 3  5, 7, 5, |
        0  4, 1  4, 3  4, 1  4, | 0  5, 1  5, 3  5, 1  5, | 0  4, 1  4, 3  4, 1  4, | 0  5, 7, 5, 0  0  0  0  )"},
    {.Plays = Bass, .Gain = 0.3, .Pan = 0, .Octave = -2, .Score = R"(
        1  .  .  1  5, .  1  .  | 3  .  .  3  7, .  3  .  | 4, .  .  4, 1  .  4  .  | 5, .  .  5, 7, .  5, .  |
        1  .  .  1  5, .  1  .  | 3  .  .  3  7, .  3  .  | 4, .  .  4, 5, .  .  5, | 1  .  .  .  5, .  1  .  |
        4, .  .  4, 1  .  4  .  | 4, .  .  4, 1  .  4  .  | 3  .  .  3  7, .  3  .  | 3  .  .  3  7, .  5, .  |
        4, .  .  4, 1  .  4  .  | 1  .  .  1  5, .  1  .  | 4, .  .  4, 1  .  4, .  | 5, .  .  .  5, .  7, .  )"},
    {.Plays = Gong, .Gain = 0.15, .Pan = 0, .Octave = -2, .Score = R"(
        1  .  .  .  .  .  .  .  | .  .  .  .  .  .  .  .  | 0  .  .  .  .  .  .  .  | 5  .  .  .  .  .  .  .  |
        0  .  .  .  .  .  .  .  | 0  .  .  .  .  .  .  .  | 0  .  .  .  .  .  .  .  | 1  .  .  .  .  .  .  .  |
        4  .  .  .  .  .  .  .  | .  .  .  .  .  .  .  .  | 0  .  .  .  .  .  .  .  | 3  .  .  .  .  .  .  .  |
        0  .  .  .  .  .  .  .  | 0  .  .  .  .  .  .  .  | 0  .  .  .  .  .  .  .  | 5  .  .  .  .  .  .  .  )"},
    {.Plays = Kendang, .Gain = 0.15, .Pan = -0.3, .Octave = -1, .Times = 4, .Score = R"(
        0  0  5  0  0  1  5  0  | 0  0  5  0  0  1  5  1  | 0  0  5  0  0  1  5  0  | 0  0  5  0  5  5  1  1  )"},
};

/// People play a little late and a little unevenly, and lean on the beat.
void Perform(Stereo& mix, const Player& player, Random& random) {
    constexpr double LatenessSeconds = 0.009, Unevenness = 0.14, OffbeatGain = 0.8;
    // The length of one repeat in steps. Four times through gives 128 / 4 = 32 steps, which is the
    // four bars the drum has written out.
    const int stepsEachTime = Bars * StepsPerBar / player.Times;
    for (int time = 0; time < player.Times; ++time) {
        for (const Note& note : ReadScore(player.Score)) {
            // Moment and touch are drawn in this order from a generator that all players share, so
            // adding a note or moving a player changes the unevenness of everything after it.
            const double start = (time * stepsEachTime + note.Step) * StepSeconds + random.Unit() * LatenessSeconds;
            // Odd steps fall between the beats and are played at 0.8 of the strength. The random
            // part can then only be counted off, by a share of Unevenness.
            const double touch = (note.Step % 2 ? OffbeatGain : 1) * (1 - random.Unit() * Unevenness);
            const Signal sound = player.Plays(std::ldexp(note.Hertz, player.Octave), note.Steps * StepSeconds);
            Mix(mix, sound, player.Gain * touch, start, player.Pan);
        }
    }
}

// The echoes must be added before the loop is folded. They make the channel longer than the piece,
// and folding lays that extra tail over the opening; the other way round, the tail would stick out
// past the loop's end.
Signal InThePavilion(Signal channel, int spread) {
    constexpr double TailSeconds = 1.7, Wetness = 0.3;
    Mix(channel, Reverberation(channel, TailSeconds, spread), Wetness);
    return Looped(channel, Bars * StepsPerBar * StepSeconds);
}

} // namespace

Stereo MenuTheme() {
    // A fixed seed, so that the piece has the same lateness and touch each time it is made.
    Random random(7);
    Stereo mix;
    for (const Player& player : Ensemble)
        Perform(mix, player, random);
    // The right channel's echoes each come 23 samples later per delay than the left's, which makes
    // the room sound wide. Both channels come back equally long, as the file writer needs.
    return {InThePavilion(mix.Left, 0), InThePavilion(mix.Right, 23)};
}

} // namespace Dovi::Art::Sound
