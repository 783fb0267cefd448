/*
 * Synthesises the game's short sounds and lists them with their file names and peak levels. Each
 * maker takes no arguments and layers tones, filtered noise and struck notes into one signal,
 * `Mix` taking a gain and sometimes a delay in seconds. Melodic effects go through `Phrase`, which
 * plays a written score on an instrument; the rest build on a few shared gestures such as a thump,
 * a scuff or a whoosh. The table holds the makers as function pointers, so listing the effects
 * renders nothing.
 */
#include "sound/Effects.h"

#include "sound/Instruments.h"
#include "sound/Score.h"
#include "sound/Synthesis.h"

#include <cmath>

namespace Dovi::Art::Sound {
namespace {

// Notes are added at their own start times rather than joined end to end, so one that rings past
// its step overlaps the next. At 0.055 seconds a step, the chime's 0.4 second notes pile up into a
// shimmer.
Signal Phrase(Instrument instrument, std::string_view score, double stepSeconds) {
    Signal phrase;
    for (const Note& note : ReadScore(score))
        Mix(phrase, instrument(note.Hertz, note.Steps * stepSeconds), 1, note.Step * stepSeconds);
    return phrase;
}

Signal Chime(double hertz, double) {
    constexpr Mode Modes[] = {{1, 1, 0.11}, {1.004, 0.4, 0.14}, {2.76, 0.16, 0.05}, {5.4, 0.05, 0.02}};
    return Struck(Modes, hertz, 0.4);
}

Signal Bamboo(double hertz, double) {
    constexpr Mode Modes[] = {{1, 1, 0.045}, {2, 0.15, 0.03}, {3.9, 0.12, 0.012}};
    return Struck(Modes, hertz, 0.17);
}

// The pitch finishes falling halfway through, and the rest dies away on the lower note.
Signal Thump(double seconds, double fromHertz, double toHertz) {
    // A phone cannot play the fundamental; the ear supplies it from the overtones.
    constexpr double Harmonics[] = {1, 0.4, 0.15};
    return Decaying(Tone(seconds, Glide({{0, fromHertz}, {seconds / 2, toHertz}}), Harmonics), seconds / 4.5);
}

Signal Scuff(double seconds, double hertz) {
    return Decaying(Breath(seconds, Glide({{0, hertz}, {seconds, hertz / 2}}), 0.8), seconds / 4);
}

/// Something passing through the air, nearest a third of the way through.
Signal Whoosh(double seconds, double fromHertz, double nearestHertz, double toHertz) {
    // Pitch and loudness share this moment, so the sound is strongest just as it reaches
    // `nearestHertz`. A swing of 0.18 seconds peaks at 0.06.
    const double nearest = seconds / 3;
    const Curve pitch = Glide({{0, fromHertz}, {nearest, nearestHertz}, {seconds, toHertz}});
    return Shaped(Breath(seconds, pitch, 1.6), Glide({{0, 0}, {nearest, 1}, {seconds, 0}}));
}

/// A buzz through the two resonances that make a vowel.
Signal Voice(const Signal& buzz, const Curve& jawHertz, const Curve& tongueHertz) {
    // Both bands are cut from the same buzz, so the pitch stays common to them while the two
    // curves alone shape the vowel.
    Signal voice = BandPassed(buzz, jawHertz, 3.5);
    Mix(voice, BandPassed(buzz, tongueHertz, 5), 0.8);
    return voice;
}

Signal WithRoom(Signal sound, double tailSeconds) {
    // The echo is worked out from the dry sound before it is mixed back in, so it never feeds on
    // itself.
    Mix(sound, Reverberation(sound, tailSeconds), 0.3);
    return sound;
}

/// A sandal on paving: the heel, then the sole.
Signal Footstep() {
    Signal step = Thump(0.07, 210, 130);
    Mix(step, Scuff(0.05, 900), 0.9);
    // The sole lands 25 milliseconds after the heel, higher and softer, and its fades keep it from
    // starting or stopping with a click.
    Mix(step, Faded(Scuff(0.055, 1900), 0.004, 0.02), 0.45, 0.025);
    return step;
}

Signal DialogueBlip() {
    constexpr double Harmonics[] = {1, 0.18, 0.1};
    const double pitch = Pitch("3");
    // The tone slides up from 92 per cent of its pitch in the first 20 milliseconds, which gives
    // the blip a spoken lilt.
    return Faded(Decaying(Tone(0.05, Glide({{0, pitch * 0.92}, {0.02, pitch}}), Harmonics), 0.025), 0.004, 0.02);
}

Signal Click() {
    constexpr Mode WoodBlock[] = {{1, 1, 0.012}, {0.5, 0.35, 0.014}, {2.3, 0.3, 0.005}};
    return Struck(WoodBlock, Pitch("3'"), 0.055);
}

Signal Interact() {
    return Phrase(Bamboo, "5 1'", 0.06);
}

Signal Coin() {
    return Phrase(Chime, "5' 1'' 3''", 0.055);
}

Signal Bump() {
    Signal bump = Thump(0.11, 240, 105);
    Mix(bump, Scuff(0.04, 600), 0.5);
    return bump;
}

/// "Mi-a-ow": the mouth opens as the pitch rises, then rounds as it falls.
Signal CatMeow() {
    constexpr double Seconds = 0.6;
    const Curve pitch = Glide({{0, 560}, {0.14, 800}, {0.3, 760}, {Seconds, 520}});
    const Signal buzz =
        Buzz(Seconds, [&](double time) { return pitch(time) * (1 + 0.008 * std::sin(Tau * 23 * time)); });
    const Signal meow = Voice(buzz, Glide({{0, 600}, {0.09, 900}, {0.25, 1550}, {Seconds, 720}}),
                              Glide({{0, 3100}, {0.25, 2400}, {Seconds, 1400}}));
    return Shaped(meow, Glide({{0, 0}, {0.06, 0.45}, {0.2, 1}, {0.4, 0.7}, {Seconds, 0}}));
}

Signal Swing() {
    return Whoosh(0.18, 700, 2500, 900);
}

Signal Dodge() {
    Signal dodge = Whoosh(0.27, 350, 800, 1500);
    Mix(dodge, Scuff(0.06, 1500), 0.35);
    return dodge;
}

Signal Hit() {
    Signal hit = Thump(0.2, 330, 90);
    Mix(hit, Scuff(0.09, 2000), 1.1);
    // The drum takes no notice of the length passed, hence the 0. Its fixed 0.25 seconds outlast
    // the thump's 0.2.
    Mix(hit, Kendang(Pitch("5,"), 0), 0.5);
    return hit;
}

Signal PerfectDodge() {
    Signal sparkle = Phrase(Chime, "1' 5' 7' 1'' 5''", 0.04);
    Mix(sparkle, Whoosh(0.25, 900, 2600, 4200), 0.9);
    return WithRoom(std::move(sparkle), 0.35);
}

/// A growl over two gongs a semitone apart.
Signal Enrage() {
    constexpr double Seconds = 0.95;
    const Signal buzz = Buzz(Seconds, Glide({{0, 70}, {0.3, 112}, {Seconds, 62}}));
    // Loudness swings between 0.3 and 1, 29 times a second, fast enough to be heard as roughness
    // rather than as separate beats.
    const Signal rattle = Shaped(buzz, [](double time) { return 0.65 + 0.35 * std::sin(Tau * 29 * time); });
    const Signal growl =
        Voice(rattle, Glide({{0, 320}, {0.3, 680}, {Seconds, 300}}), Glide({{0, 800}, {0.3, 1200}, {Seconds, 700}}));
    Signal rage = Shaped(growl, Glide({{0, 0}, {0.2, 1}, {0.55, 0.8}, {Seconds, 0}}));
    // The gongs last 0.2 seconds longer than the growl, so they are what remains once it has faded
    // to nothing.
    Mix(rage, Gong(Pitch("3,,"), 1.15), 0.07);
    Mix(rage, Gong(Pitch("4,,"), 1.15), 0.07);
    return rage;
}

/// The theme's opening, hurried upwards and closed by the gong.
Signal Victory() {
    constexpr double StepSeconds = 0.11;
    Signal fanfare = Phrase(Saron, "3 4 5 . 7 . 1' . . . . . . .", StepSeconds);
    Mix(fanfare, Phrase(Bonang, "1 0 3 . 5 . 3' . 5' . 1'' . . .", StepSeconds), 0.45);
    // Six steps in, at 0.66 seconds, the gong falls together with the saron's top note, 1'. A
    // change to either score has to keep that meeting point.
    Mix(fanfare, Gong(Pitch("1,,"), 1.4), 0.35, 6 * StepSeconds);
    return WithRoom(std::move(fanfare), 0.3);
}

// Ogg's tables alone outweigh the very shortest sounds, which therefore stay WAV.
constexpr Effect All[] = {
    {"Footstep.wav", Footstep, -15},
    {"DialogueBlip.wav", DialogueBlip, -13},
    {"Click.wav", Click, -12},
    {"Interact.ogg", Interact, -11},
    {"Coin.ogg", Coin, -10},
    {"Bump.wav", Bump, -10},
    {"CatMeow.ogg", CatMeow, -12},
    {"Arena/Swing.ogg", Swing, -8},
    {"Arena/Hit.ogg", Hit, -5},
    {"Arena/Dodge.ogg", Dodge, -9},
    {"Arena/Victory.ogg", Victory, -4},
    {"Arena/Enrage.ogg", Enrage, -5},
    {"Arena/PerfectDodge.ogg", PerfectDodge, -7},
};

} // namespace

// The span views a constant table that lives as long as the program, so callers may keep it.
std::span<const Effect> Effects() {
    return All;
}

} // namespace Dovi::Art::Sound
