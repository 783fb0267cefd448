#pragma once

#include "engine/audio/SoundReader.h"

#include <AL/al.h>
#include <AL/alc.h>

/// Owners for OpenAL's objects. Buffers and sources must go before their context, and a source before its buffers.
namespace Dovi::Engine::OpenAL {

class Context {
public:
    /// Null when the machine has no sound device.
    static std::unique_ptr<Context> Open();

    Context(ALCdevice* device, ALCcontext* context) : _device(device), _context(context) {}
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    ~Context();

private:
    ALCdevice* _device;
    ALCcontext* _context;
};

class Buffer {
public:
    Buffer() { alGenBuffers(1, &_name); }
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
    ~Buffer() { alDeleteBuffers(1, &_name); }

    void Fill(SoundFormat format, std::span<const std::int16_t> samples);
    ALuint Name() const { return _name; }

private:
    ALuint _name = 0;
};

class Source {
public:
    Source() { alGenSources(1, &_name); }
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;
    ~Source() { alDeleteSources(1, &_name); }

    ALint Get(ALenum property) const;
    bool IsPlaying() const { return Get(AL_SOURCE_STATE) == AL_PLAYING; }

    /// Stops, and lets go of every buffer.
    void Clear();

    ALuint Name() const { return _name; }

private:
    ALuint _name = 0;
};

} // namespace Dovi::Engine::OpenAL
