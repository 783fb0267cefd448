#pragma once

#include "engine/audio/OpenAL.h"

#include <array>

namespace Dovi::Engine {

/// Plays a long sound while decoding it, about a second and a half ahead of the listener.
class MusicStream {
public:
    MusicStream(std::unique_ptr<SoundReader> reader, bool loop);

    /// Keeps the music going, or resumes it. Decodes at most one piece, so that no frame pays for more.
    void Update();

    void Pause();
    void SetVolume(float volume);
    bool Finished() const;

private:
    static constexpr std::size_t PieceCount = 8;
    static constexpr std::size_t PieceSamples = 16384;

    void ReclaimPlayedPieces();
    void QueueNextPiece();

    std::unique_ptr<SoundReader> _reader;
    bool _loop;
    bool _allRead = false;
    std::size_t _nextPiece = 0;
    std::size_t _queuedPieces = 0;
    std::array<std::int16_t, PieceSamples> _decoded{};
    std::array<OpenAL::Buffer, PieceCount> _pieces;
    OpenAL::Source _source;
};

} // namespace Dovi::Engine
