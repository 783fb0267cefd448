/*
 * Decodes the sound files in the sound folder and checks their samples for level, for quiet edges
 * on effects, and for a smooth loop in the menu theme.
 */
#include "engine/audio/SoundReader.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Dovi {
namespace {

namespace fs = std::filesystem;

const fs::path SoundFolder = DOVI_SOUND_DIR;
const fs::path Theme = SoundFolder / "MenuTheme.ogg";
constexpr int FullScale = 32767;
// Integer division makes this 327, about one percent of full scale.
constexpr int Inaudible = FullScale / 100;

std::vector<std::int16_t> Decode(Engine::SoundReader& reader) {
    constexpr int LongestSeconds = 60;
    // Room for 60 seconds of interleaved samples, cut down to what was read. A longer sound would
    // lose its end, and the checks on last samples with it.
    std::vector<std::int16_t> samples(LongestSeconds * reader.Format().SampleRate * reader.Format().Channels);
    samples.resize(reader.Read(samples));
    return samples;
}

TEST(Sounds, NoneClipsAndNoEffectClicksAtEitherEnd) {
    int count = 0;
    for (const auto& entry : fs::recursive_directory_iterator(SoundFolder)) {
        if (entry.is_directory())
            continue;
        SCOPED_TRACE(entry.path());
        ++count;
        const auto reader = Engine::SoundReader::Open(entry);
        ASSERT_TRUE(reader);
        const auto samples = Decode(*reader);
        const auto [lowest, highest] = std::ranges::minmax(samples);
        // Negation and the plus sign both promote to int, so even -32768 has a positive
        // counterpart and std::max gets two equal types.
        EXPECT_LT(std::max(-lowest, +highest), FullScale * 0.9);
        EXPECT_GT(highest, FullScale * 0.05);
        if (entry.path() == Theme)
            continue;
        EXPECT_LT(std::abs(samples.front()), Inaudible);
        EXPECT_LT(std::abs(samples.back()), Inaudible);
    }
    // An empty folder would otherwise pass without a single check.
    EXPECT_GT(count, 0);
}

TEST(Sounds, TheThemeLastsHalfAMinuteAndLoopsWithoutASeam) {
    const auto reader = Engine::SoundReader::Open(Theme);
    const auto [channels, sampleRate] = reader->Format();
    const auto samples = Decode(*reader);
    EXPECT_GE(std::ssize(samples), 30 * sampleRate * channels);

    std::vector<std::int16_t> secondTime(channels);
    // Decode has used up the sound, so this one frame comes from the start of the next round.
    ASSERT_EQ(reader->ReadLooping(secondTime), secondTime.size());
    for (int channel = 0; channel < channels; ++channel) {
        const int last = samples.end()[channel - channels];
        // The line through the last two frames is carried on by one: after 80 and 100 the loop
        // should start near 120. In stereo, the left channel's samples are at end()[-4] and
        // end()[-2].
        const int slope = last - samples.end()[channel - 2 * channels];
        EXPECT_NEAR(secondTime[channel], last + slope, Inaudible);
    }
}

} // namespace
} // namespace Dovi
