/*
 * Tests reading and playing sounds against small files written for each test, on a device that
 * needs no sound card. The player runs in real time, so RunFrames alternates updates with short
 * sleeps. Sounds are named without folder or extension, and what was played is learnt from the
 * OneShotPlayed event, the current music and the count of audible effects.
 */
#include "engine/audio/AudioDevice.h"

#include "base/Log.h"
#include "engine/audio/SoundReader.h"
#include "support/ScratchFolder.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

namespace Dovi::Engine {
namespace {

using testing::ElementsAre;
using Samples = std::vector<std::int16_t>;

constexpr int SampleRate = 8000;

// Builds a WAV file of 16-bit samples on one channel. The first size covers the rest of the
// header, 36 bytes, and the data: three samples are 6 bytes, so it says 42. Numbers are copied
// from memory as they lie, which gives the byte order WAV wants only on a little-endian machine.
std::string MonoWav(const Samples& samples) {
    const auto number = [](std::uint32_t value, std::size_t size) {
        return std::string(reinterpret_cast<const char*>(&value), size);
    };
    const std::string data(reinterpret_cast<const char*>(samples.data()), samples.size() * 2);
    return "RIFF" + number(36 + data.size(), 4) + "WAVEfmt " + number(16, 4) + number(1, 2) + number(1, 2) +
           number(SampleRate, 4) + number(SampleRate * 2, 4) + number(2, 2) + number(16, 2) + "data" +
           number(data.size(), 4) + data;
}

class Audio : public testing::Test {
protected:
    Audio() {
        // OpenAL's own stand-in for a sound card: it mixes in real time and throws the result away.
        setenv("ALSOFT_DRIVERS", "null", true);
        Assets.Write("Short.wav", MonoWav({1, 2, 3}));
        // A minute of silence outlasts every test, while the three samples of the short file are
        // over in less than a millisecond.
        Assets.Write("Long.wav", MonoWav(Samples(SampleRate * 60)));
        Assets.Write("Damaged.ogg", "OggS and no more");
    }

    static void RunFrames(AudioDevice& audio, int count) {
        for (int frame = 0; frame < count; ++frame) {
            audio.Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    Testing::ScratchFolder Assets;
};

TEST_F(Audio, ALoopRunsStraightOnIntoItsBeginning) {
    const auto reader = SoundReader::Open(Assets.Path() / "Short.wav");
    Samples samples(7);
    EXPECT_EQ(reader->ReadLooping(samples), 7u);
    EXPECT_THAT(samples, ElementsAre(1, 2, 3, 1, 2, 3, 1));
    // The loop stopped one sample into its third round, so a plain read finds the two that are
    // left and does not start over.
    EXPECT_EQ(reader->Read(samples), 2u);
}

TEST_F(Audio, ASilentDeviceStillTellsWhatWasPlayed) {
    AudioDevice audio(Assets.Path(), true);
    std::vector<std::tuple<std::string, float, float>> played;
    audio.OneShotPlayed.Add(
        [&](const PlayedSound& sound) { played.emplace_back(sound.Path, sound.Volume, sound.Pitch); });
    RunFrames(audio, 2);

    audio.PlayOneShot("Long", 3, 0.5f);
    audio.PlayOneShot("Missing");
    audio.PlayMusic("Long", true);
    audio.PlayMusic("Missing", false);

    // The volume of 3 is reported as 1, the pitch as given. The missing sound is not reported, and
    // the missing music leaves the old one in place.
    EXPECT_THAT(played, ElementsAre(std::tuple("Long", 1.0f, 0.5f)));
    EXPECT_EQ(audio.Music(), "Long");
    EXPECT_EQ(audio.AudibleOneShots(), 0);
}

TEST_F(Audio, EffectsOverlapAndFallSilentInTheBackground) {
    AudioDevice audio(Assets.Path(), false);
    RunFrames(audio, 2);
    for (int count = 0; count < 3; ++count)
        audio.PlayOneShot("Long");
    EXPECT_EQ(audio.AudibleOneShots(), 3);

    audio.SetSuspended(true);
    audio.PlayOneShot("Long");
    // Going to the background silences the three that were running and keeps the new one from
    // being heard.
    EXPECT_EQ(audio.AudibleOneShots(), 0);
}

TEST_F(Audio, MusicAskedForAtStartUpPlaysToItsEndUnlessItLoops) {
    AudioDevice audio(Assets.Path(), false);
    // Asked for before the first update, unlike in the other tests, and it must not get lost.
    audio.PlayMusic("Short", false);
    // Gives up after 2000 frames, at least 10 s, so music that does not end fails the test instead
    // of hanging it.
    for (int frame = 0; frame < 2000 && !audio.Music().empty(); ++frame)
        RunFrames(audio, 1);
    EXPECT_EQ(audio.Music(), "");

    audio.PlayMusic("Short", true);
    // Twenty frames last at least 100 ms, time for the short file to come round more than 250
    // times.
    RunFrames(audio, 20);
    EXPECT_EQ(audio.Music(), "Short");
}

TEST_F(Audio, ADamagedFileIsReportedOnce) {
    int warnings = 0;
    const auto listening = Log::Listen([&](Log::Level, std::string_view) { ++warnings; });
    AudioDevice audio(Assets.Path(), false);
    RunFrames(audio, 2);
    audio.PlayOneShot("Damaged");
    audio.PlayOneShot("Damaged");
    EXPECT_EQ(warnings, 1);
}

} // namespace
} // namespace Dovi::Engine
