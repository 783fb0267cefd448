#pragma once

#include <string_view>
#include <vector>

namespace Dovi::Art::Sound {

struct Note {
    double Hertz;
    int Step;
    int Steps;
};

/// The pitch of a note in cipher notation: 1 to 7 are do to si, each ' raises it an octave and each , lowers it.
/// Everything in the game is in the one key, so effects agree with the music and with each other.
double Pitch(std::string_view cipher);

/// Reads notes separated by spaces, one a step. A dot holds the last note, 0 is a rest and bar lines are for the eye.
std::vector<Note> ReadScore(std::string_view score);

} // namespace Dovi::Art::Sound
