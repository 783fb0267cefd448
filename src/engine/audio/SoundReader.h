#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

namespace Dovi::Engine {

struct SoundFormat {
    int Channels = 0;
    int SampleRate = 0;
};

/// Decodes a mono or stereo sound file, a piece at a time, into interleaved 16-bit samples.
class SoundReader {
public:
    /// Takes Ogg Vorbis and 16-bit WAV. Null, with a warning, for anything else.
    static std::unique_ptr<SoundReader> Open(const std::filesystem::path& file);

    virtual ~SoundReader() = default;

    virtual SoundFormat Format() const = 0;

    /// Returns how many samples were written: fewer than fit only at the end of the sound.
    virtual std::size_t Read(std::span<std::int16_t> samples) = 0;

    virtual void Rewind() = 0;

    /// Like `Read`, but the end runs straight on into the beginning.
    std::size_t ReadLooping(std::span<std::int16_t> samples);
};

} // namespace Dovi::Engine
