#pragma once

#include "base/Event.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Dovi::Engine {

struct PlayedSound {
    std::string_view Path;
    float Volume = 1;
    float Pitch = 1;
};

/// One piece of music and any number of overlapping effects. A clip goes by its resource path, with no extension;
/// one that does not exist is skipped. With no sound device everything works as usual, unheard.
class AudioDevice {
public:
    /// A silent device never touches the machine's sound system.
    AudioDevice(std::filesystem::path assetFolder, bool silent);
    ~AudioDevice();

    bool HasClip(std::string_view path);

    /// Replaces whatever music was playing.
    void PlayMusic(std::string_view path, bool loop);
    void StopMusic();
    void SetMusicVolume(float volume);

    void PlayOneShot(std::string_view path, float volume = 1, float pitch = 1);

    /// While suspended the music waits where it is, and effects are dropped.
    void SetSuspended(bool suspended);

    /// Call once a frame.
    void Update();

    /// The path of the music that is playing, or empty.
    const std::string& Music() const { return _musicPath; }
    bool MusicLoops() const { return _musicLoops; }

    /// How many effects can be heard now.
    int AudibleOneShots() const;

    /// Raised for every effect that is played, heard or not.
    Event<const PlayedSound&> OneShotPlayed;

private:
    struct Output;

    /// Empty for a clip that does not exist.
    const std::filesystem::path& FileOf(std::string_view path);
    void OpenOutput();
    void StartMusicStream();

    std::filesystem::path _assetFolder;
    std::map<std::string, std::filesystem::path, std::less<>> _files;
    std::unique_ptr<Output> _output;
    int _updatesUntilOpening;
    std::string _musicPath;
    float _musicVolume = 1;
    bool _musicLoops = false;
    bool _suspended = false;
};

} // namespace Dovi::Engine
