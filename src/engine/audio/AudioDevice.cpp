/*
 * Keeps the wanted music as a path, apart from the stream that plays it, so music asked for before
 * the output opens starts once it does. Updates count down to that opening, then feed the stream
 * and drop it when it has finished. File lookups are remembered by resource path.
 */
#include "engine/audio/AudioDevice.h"

#include "base/Log.h"
#include "engine/audio/EffectVoices.h"
#include "engine/audio/MusicStream.h"

#include <algorithm>
#include <optional>

namespace Dovi::Engine {
namespace {

/// Reaching a sound server can take a noticeable moment, so it waits until the first picture is on the screen.
constexpr int OpeningUpdate = 2;

} // namespace

struct AudioDevice::Output {
    explicit Output(std::unique_ptr<OpenAL::Context> context) : Context(std::move(context)) {}

    // Members are destroyed in reverse order, so music and effects give up their sources and
    // buffers while the context still exists.
    std::unique_ptr<OpenAL::Context> Context;
    EffectVoices Effects;
    std::optional<MusicStream> Music;
};

AudioDevice::AudioDevice(std::filesystem::path assetFolder, bool silent)
    : _assetFolder(std::move(assetFolder)), _updatesUntilOpening(silent ? 0 : OpeningUpdate) {}

AudioDevice::~AudioDevice() = default;

bool AudioDevice::HasClip(std::string_view path) {
    return !FileOf(path).empty();
}

void AudioDevice::PlayMusic(std::string_view path, bool loop) {
    // A missing clip leaves the current music playing.
    if (!HasClip(path))
        return;
    _musicPath = path;
    _musicLoops = loop;
    StartMusicStream();
}

void AudioDevice::StopMusic() {
    _musicPath.clear();
    if (_output)
        _output->Music.reset();
}

void AudioDevice::SetMusicVolume(float volume) {
    _musicVolume = std::clamp(volume, 0.0f, 1.0f);
    if (_output && _output->Music)
        _output->Music->SetVolume(_musicVolume);
}

void AudioDevice::PlayOneShot(std::string_view path, float volume, float pitch) {
    const std::filesystem::path& file = FileOf(path);
    if (file.empty() || _suspended)
        return;
    const PlayedSound sound{path, std::clamp(volume, 0.0f, 1.0f), pitch};
    if (_output)
        _output->Effects.Play(file, sound.Volume, sound.Pitch);
    OneShotPlayed.Raise(sound);
}

void AudioDevice::SetSuspended(bool suspended) {
    _suspended = suspended;
    // Resuming needs no step here: the next update restarts a paused stream.
    if (!_output || !suspended)
        return;
    _output->Effects.StopAll();
    if (_output->Music)
        _output->Music->Pause();
}

void AudioDevice::Update() {
    // From 2, the first update leaves 1 and the second opens the output; a silent device starts at
    // 0 and never gets there.
    if (_updatesUntilOpening > 0 && --_updatesUntilOpening == 0)
        OpenOutput();
    if (_suspended || !_output || !_output->Music)
        return;
    _output->Music->Update();
    if (_output->Music->Finished())
        StopMusic();
}

int AudioDevice::AudibleOneShots() const {
    return _output ? _output->Effects.PlayingCount() : 0;
}

const std::filesystem::path& AudioDevice::FileOf(std::string_view path) {
    if (const auto known = _files.find(path); known != _files.end())
        return known->second;

    // The entry is made before the search, so a miss stays as an empty path and the disk is not
    // asked again.
    std::filesystem::path& found = _files[std::string(path)];
    for (const char* extension : {".wav", ".ogg"}) {
        const std::filesystem::path file = _assetFolder / (std::string(path) + extension);
        // The later extension wins when both files exist. The error code keeps a failed check from
        // throwing.
        if (std::error_code ignored; std::filesystem::is_regular_file(file, ignored))
            found = file;
    }
    return found;
}

void AudioDevice::OpenOutput() {
    auto context = OpenAL::Context::Open();
    if (!context) {
        Log::Info("There is no sound device; playing on in silence.");
        return;
    }
    _output = std::make_unique<Output>(std::move(context));
    StartMusicStream();
}

void AudioDevice::StartMusicStream() {
    if (!_output || _musicPath.empty())
        return;
    auto reader = SoundReader::Open(FileOf(_musicPath));
    if (!reader) {
        // Forgetting the path keeps unreadable music from being reported as playing.
        StopMusic();
        return;
    }
    // A new source starts at full gain, so the volume is set again.
    _output->Music.emplace(std::move(reader), _musicLoops).SetVolume(_musicVolume);
}

} // namespace Dovi::Engine
