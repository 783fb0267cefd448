/*
 * Streams music through a ring of buffers that are filled, queued, played and taken back in the
 * same order. A source that was paused or ran dry is started again by the next update.
 */
#include "engine/audio/MusicStream.h"

namespace Dovi::Engine {

MusicStream::MusicStream(std::unique_ptr<SoundReader> reader, bool loop) : _reader(std::move(reader)), _loop(loop) {}

void MusicStream::Update() {
    // Asked first: a source that ran dry later than this would replay whatever had not been reclaimed.
    const bool playing = _source.IsPlaying();
    ReclaimPlayedPieces();
    if (!_allRead && _queuedPieces < PieceCount)
        QueueNextPiece();
    if (!playing && _queuedPieces > 0)
        alSourcePlay(_source.Name());
}

void MusicStream::Pause() {
    alSourcePause(_source.Name());
}

void MusicStream::SetVolume(float volume) {
    alSourcef(_source.Name(), AL_GAIN, volume);
}

bool MusicStream::Finished() const {
    // The last pieces must also be played and reclaimed, or the ending would be cut off.
    return _allRead && _queuedPieces == 0;
}

void MusicStream::ReclaimPlayedPieces() {
    for (ALint played = _source.Get(AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint piece = 0;
        alSourceUnqueueBuffers(_source.Name(), 1, &piece);
        --_queuedPieces;
    }
}

void MusicStream::QueueNextPiece() {
    const std::size_t count = _loop ? _reader->ReadLooping(_decoded) : _reader->Read(_decoded);
    // A short read means the end. A looping read falls short only when rewinding yields nothing
    // more.
    _allRead = count < _decoded.size();
    if (count == 0)
        return;

    // Pieces come back in queue order, so this one is free whenever fewer than 8 are queued.
    OpenAL::Buffer& piece = _pieces[_nextPiece];
    piece.Fill(_reader->Format(), {_decoded.data(), count});
    const ALuint name = piece.Name();
    alSourceQueueBuffers(_source.Name(), 1, &name);
    _nextPiece = (_nextPiece + 1) % PieceCount;
    ++_queuedPieces;
}

} // namespace Dovi::Engine
