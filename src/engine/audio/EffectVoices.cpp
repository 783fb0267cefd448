/*
 * Plays short sounds through a fixed set of voices. A sound is decoded whole into a buffer, which
 * is kept by file path and can serve several voices at once. Each play takes a rising turn number,
 * which tells the voices apart by age.
 */
#include "engine/audio/EffectVoices.h"

#include <algorithm>
#include <vector>

namespace Dovi::Engine {
namespace {

std::unique_ptr<OpenAL::Buffer> DecodeWhole(const std::filesystem::path& file) {
    const auto reader = SoundReader::Open(file);
    if (!reader)
        return nullptr;

    std::vector<std::int16_t> samples;
    std::array<std::int16_t, 4096> piece;
    // A read of 0 samples marks the end.
    while (const std::size_t count = reader->Read(piece))
        samples.insert(samples.end(), piece.begin(), piece.begin() + count);

    auto buffer = std::make_unique<OpenAL::Buffer>();
    buffer->Fill(reader->Format(), samples);
    return buffer;
}

} // namespace

void EffectVoices::Play(const std::filesystem::path& file, float volume, float pitch) {
    const OpenAL::Buffer* buffer = Decoded(file);
    if (!buffer)
        return;

    Voice& voice = FreestVoice();
    voice.Turn = ++_turn;
    // OpenAL refuses a new buffer on a source that is playing, so a voice taken over must be
    // stopped first.
    voice.Source.Clear();
    const ALuint source = voice.Source.Name();
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer->Name()));
    alSourcef(source, AL_GAIN, volume);
    alSourcef(source, AL_PITCH, pitch);
    alSourcePlay(source);
}

void EffectVoices::StopAll() {
    for (Voice& voice : _voices)
        voice.Source.Clear();
}

int EffectVoices::PlayingCount() const {
    return static_cast<int>(
        std::count_if(_voices.begin(), _voices.end(), [](const Voice& voice) { return voice.Source.IsPlaying(); }));
}

const OpenAL::Buffer* EffectVoices::Decoded(const std::filesystem::path& file) {
    const auto [entry, isNew] = _decoded.try_emplace(file.native());
    if (isNew)
        entry->second = DecodeWhole(file);
    return entry->second.get();
}

EffectVoices::Voice& EffectVoices::FreestVoice() {
    Voice* oldest = &_voices.front();
    for (Voice& voice : _voices) {
        if (!voice.Source.IsPlaying())
            return voice;
        // With all 16 voices busy on turns 1 to 16, the 17th sound takes the voice of turn 1.
        if (voice.Turn < oldest->Turn)
            oldest = &voice;
    }
    return *oldest;
}

} // namespace Dovi::Engine
