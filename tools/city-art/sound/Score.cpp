/*
 * Turns cipher notation into pitches in hertz and into notes counted in steps, leaving the tempo
 * to the caller.
 */
#include "sound/Score.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>

namespace Dovi::Art::Sound {

double Pitch(std::string_view cipher) {
    constexpr double TonicHertz = 440;
    constexpr std::array Semitones{0, 2, 4, 5, 7, 9, 11};
    const auto marks = [&](char mark) { return std::count(cipher.begin(), cipher.end(), mark); };
    // For "5," the table gives 7 semitones and the comma takes off an octave: 440 * 2^(7/12 - 1)
    // is about 329.6 hertz. A digit outside 1 to 7 makes at() throw.
    return TonicHertz * std::exp2(Semitones.at(cipher.front() - '1') / 12.0 + marks('\'') - marks(','));
}

std::vector<Note> ReadScore(std::string_view score) {
    std::vector<Note> notes;
    std::istringstream words{std::string(score)};
    int step = 0;
    for (std::string word; words >> word;) {
        if (word == "|")
            continue;
        // A dot lengthens the last note only if that note reaches right up to this step. In "5 . 0
        // ." the 5 lasts two steps, and the dot after the rest stays silent.
        if (word != "." && word != "0")
            notes.push_back({Pitch(word), step, 1});
        else if (word == "." && !notes.empty() && notes.back().Step + notes.back().Steps == step)
            ++notes.back().Steps;
        ++step;
    }
    return notes;
}

} // namespace Dovi::Art::Sound
