#include "engine/audio/OpenAL.h"

namespace Dovi::Engine::OpenAL {

std::unique_ptr<Context> Context::Open() {
    // A browser resamples each piece of a stream by itself, which ticks at the joins; so mix at the music's own rate.
    constexpr ALCint MixingRate = 44100;
    constexpr ALCint Attributes[] = {ALC_FREQUENCY, MixingRate, 0};

    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device)
        return nullptr;
    ALCcontext* context = alcCreateContext(device, Attributes);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    return std::make_unique<Context>(device, context);
}

Context::~Context() {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
}

void Buffer::Fill(SoundFormat format, std::span<const std::int16_t> samples) {
    alBufferData(_name, format.Channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), format.SampleRate);
}

ALint Source::Get(ALenum property) const {
    ALint value = 0;
    alGetSourcei(_name, property, &value);
    return value;
}

void Source::Clear() {
    alSourceStop(_name);
    alSourcei(_name, AL_BUFFER, 0);
}

} // namespace Dovi::Engine::OpenAL
