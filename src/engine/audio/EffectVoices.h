#pragma once

#include "engine/audio/OpenAL.h"

#include <array>
#include <map>
#include <string>

namespace Dovi::Engine {

/// Short sounds that overlap. Each is decoded when first played; when all voices are busy the oldest gives way.
class EffectVoices {
public:
    void Play(const std::filesystem::path& file, float volume, float pitch);
    void StopAll();
    int PlayingCount() const;

private:
    static constexpr std::size_t VoiceCount = 16;

    struct Voice {
        OpenAL::Source Source;
        std::uint64_t Turn = 0;
    };

    const OpenAL::Buffer* Decoded(const std::filesystem::path& file);
    Voice& FreestVoice();

    /// Null for a file that could not be decoded, so that it is tried only once.
    std::map<std::string, std::unique_ptr<OpenAL::Buffer>> _decoded;
    std::array<Voice, VoiceCount> _voices;
    std::uint64_t _turn = 0;
};

} // namespace Dovi::Engine
