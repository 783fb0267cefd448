/*
 * Reads two kinds of sound file behind one interface, chosen by extension. A constructor that
 * cannot use its file leaves the format at 0 channels, which the opening function tests for both
 * kinds. Ogg is decoded as it is read, while a WAV is held whole in memory and copied out.
 */
#include "engine/audio/SoundReader.h"

#include "base/Log.h"

#include <SDL_audio.h>
#include <stb_vorbis.h>

#include <algorithm>

namespace Dovi::Engine {
namespace {

class OggReader final : public SoundReader {
public:
    explicit OggReader(const std::filesystem::path& file)
        : _decoder(stb_vorbis_open_filename(file.c_str(), nullptr, nullptr), stb_vorbis_close) {
        if (!_decoder)
            return;
        const stb_vorbis_info info = stb_vorbis_get_info(_decoder.get());
        _format = {info.channels, static_cast<int>(info.sample_rate)};
    }

    SoundFormat Format() const override { return _format; }

    std::size_t Read(std::span<std::int16_t> samples) override {
        const int frames = stb_vorbis_get_samples_short_interleaved(_decoder.get(), _format.Channels, samples.data(),
                                                                    static_cast<int>(samples.size()));
        // The decoder counts frames, one sample per channel: 1024 stereo frames are 2048 samples.
        return static_cast<std::size_t>(frames) * _format.Channels;
    }

    void Rewind() override { stb_vorbis_seek_start(_decoder.get()); }

private:
    std::unique_ptr<stb_vorbis, decltype(&stb_vorbis_close)> _decoder;
    SoundFormat _format;
};

class WavReader final : public SoundReader {
public:
    explicit WavReader(const std::filesystem::path& file) {
        SDL_AudioSpec layout{};
        Uint8* bytes = nullptr;
        Uint32 size = 0;
        if (!SDL_LoadWAV(file.c_str(), &layout, &bytes, &size))
            return;
        // Owned before the format check, so that a refused file's bytes are freed too.
        _bytes.reset(bytes);
        if (layout.format != AUDIO_S16SYS)
            return;
        _format = {layout.channels, layout.freq};
        // A view into the loaded bytes, which must live as long as it does; 8000 bytes make 4000
        // samples.
        _samples = {reinterpret_cast<const std::int16_t*>(bytes), size / sizeof(std::int16_t)};
    }

    SoundFormat Format() const override { return _format; }

    std::size_t Read(std::span<std::int16_t> samples) override {
        // A sound of 10000 samples read in pieces of 4096 gives 4096, 4096, 1808 and then 0.
        const std::size_t count = std::min(samples.size(), _samples.size() - _position);
        std::copy_n(_samples.data() + _position, count, samples.data());
        _position += count;
        return count;
    }

    void Rewind() override { _position = 0; }

private:
    std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> _bytes{nullptr, SDL_FreeWAV};
    std::span<const std::int16_t> _samples;
    std::size_t _position = 0;
    SoundFormat _format;
};

} // namespace

std::unique_ptr<SoundReader> SoundReader::Open(const std::filesystem::path& file) {
    std::unique_ptr<SoundReader> reader;
    if (file.extension() == ".ogg")
        reader = std::make_unique<OggReader>(file);
    else
        reader = std::make_unique<WavReader>(file);

    const int channels = reader->Format().Channels;
    // Buffers are filled as either mono or stereo, so no other count may pass.
    if (channels == 1 || channels == 2)
        return reader;
    Log::Warning("The sound " + file.string() + " is not mono or stereo Ogg Vorbis or 16-bit WAV.");
    return nullptr;
}

std::size_t SoundReader::ReadLooping(std::span<std::int16_t> samples) {
    std::size_t filled = Read(samples);
    // A sound shorter than the request repeats: 3000 samples fill 8000 as 3000, 3000 and 2000, and
    // the next read goes on from there.
    while (filled < samples.size()) {
        Rewind();
        const std::size_t count = Read(samples.subspan(filled));
        // Nothing right after a rewind means there is nothing to repeat; without this the loop
        // would not end.
        if (count == 0)
            break;
        filled += count;
    }
    return filled;
}

} // namespace Dovi::Engine
