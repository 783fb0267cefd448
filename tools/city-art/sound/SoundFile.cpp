/*
 * Encodes channels of samples in memory as WAV or Ogg Vorbis and writes the bytes to disk. WAV is
 * assembled by hand from nested chunks. For Vorbis, an encoder object takes the sound in pieces,
 * passes the resulting packets to an Ogg stream and gathers the finished pages in a string. Both
 * paths take the length from the first channel, so the others must be at least as long.
 */
#include "sound/SoundFile.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <fstream>

namespace Dovi::Art::Sound {
namespace {

// The lowest byte comes first: 44100 in four bytes is 44 AC 00 00 in hexadecimal. A negative
// sample wraps round when it becomes unsigned, and its low two bytes are then just the two's
// complement that WAV stores.
std::string LittleEndian(std::size_t value, int size) {
    std::string bytes;
    for (int index = 0; index < size; ++index)
        bytes += char(value >> 8 * index);
    return bytes;
}

// The size counts the contents alone, without the eight bytes of name and size before them.
std::string Chunk(const std::string& name, const std::string& contents) {
    return name + LittleEndian(contents.size(), 4) + contents;
}

std::string EncodeWav(const std::vector<Signal>& channels) {
    constexpr int Uncompressed = 1, SampleBytes = 2;
    std::string samples;
    // Samples are interleaved, one from each channel for each moment. They should lie within -1 to
    // 1, because only the low 16 bits are kept.
    for (std::size_t index = 0; index < channels.front().size(); ++index)
        for (const Signal& channel : channels)
            samples += LittleEndian(std::lround(channel[index] * INT16_MAX), SampleBytes);

    const std::size_t frameBytes = channels.size() * SampleBytes;
    // The fields must stand in this order. For stereo a frame is 4 bytes, which makes 176400 bytes
    // a second.
    const std::string format = LittleEndian(Uncompressed, 2) + LittleEndian(channels.size(), 2) +
                               LittleEndian(SampleRate, 4) + LittleEndian(SampleRate * frameBytes, 4) +
                               LittleEndian(frameBytes, 2) + LittleEndian(SampleBytes * 8, 2);
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", samples));
}

// Holds the state of one Vorbis stream from headers to end, so an object encodes a single sound.
// The library's structs point at each other, the block to the analysis and the analysis to the
// info, which is why it cannot be copied.
class OggEncoder {
public:
    OggEncoder(std::size_t channelCount, float quality) {
        vorbis_info_init(&_info);
        if (vorbis_encode_init_vbr(&_info, long(channelCount), SampleRate, quality) != 0)
            throw std::runtime_error("Vorbis does not take this format");
        vorbis_analysis_init(&_analysis, &_info);
        vorbis_block_init(&_analysis, &_block);
        // Usually random; fixed so that the same sound makes the same file.
        ogg_stream_init(&_stream, 1);
    }
    OggEncoder(const OggEncoder&) = delete;
    OggEncoder& operator=(const OggEncoder&) = delete;
    // Taken down in the reverse order of setting up, with the info last because the others refer
    // to it.
    ~OggEncoder() {
        ogg_stream_clear(&_stream);
        vorbis_block_clear(&_block);
        vorbis_dsp_clear(&_analysis);
        vorbis_info_clear(&_info);
    }

    std::string Encode(const std::vector<Signal>& channels) {
        constexpr std::size_t PieceFrames = 4096;
        WriteHeaders();
        const std::size_t frames = channels.front().size();
        // 10000 frames go in as 4096, 4096 and 1808. The library lends a float buffer for each
        // channel, and Analyse tells it how much of them was filled.
        for (std::size_t first = 0; first < frames; first += PieceFrames) {
            const int count = int(std::min(PieceFrames, frames - first));
            float** input = vorbis_analysis_buffer(&_analysis, count);
            for (const Signal& channel : channels)
                std::copy_n(channel.begin() + first, count, *input++);
            Analyse(count);
        }
        Analyse(0);
        FlushPages();
        return _bytes;
    }

private:
    void WriteHeaders() {
        vorbis_comment noComments{};
        ogg_packet headers[3];
        vorbis_analysis_headerout(&_analysis, &noComments, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers)
            ogg_stream_packetin(&_stream, &header);
        // The audio has to begin on a fresh page, so the headers are pushed out before any sound
        // is added.
        FlushPages();
    }

    /// No frames at all mark the end of the sound.
    void Analyse(int frames) {
        vorbis_analysis_wrote(&_analysis, frames);
        // The encoder looks ahead, so one piece may yield no block yet, or several. They are
        // drained before more sound is handed over.
        for (ogg_packet packet; vorbis_analysis_blockout(&_analysis, &_block) == 1;) {
            vorbis_analysis(&_block, &packet);
            ogg_stream_packetin(&_stream, &packet);
        }
    }

    void FlushPages() {
        // A flush gives out a page even when it is not full, and the loop ends when no packets are
        // waiting.
        for (ogg_page page; ogg_stream_flush(&_stream, &page);) {
            _bytes.append(page.header, page.header + page.header_len);
            _bytes.append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info _info;
    vorbis_dsp_state _analysis;
    vorbis_block _block;
    ogg_stream_state _stream;
    std::string _bytes;
};

} // namespace

void WriteSound(const std::filesystem::path& file, const std::vector<Signal>& channels, float quality) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream output(file, std::ios::binary);
    output << (file.extension() == ".ogg" ? OggEncoder(channels.size(), quality).Encode(channels)
                                          : EncodeWav(channels));
    // Flushing first brings out errors that would otherwise wait in the buffer; a file that could
    // not be opened fails here too.
    if (!output.flush())
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace Dovi::Art::Sound
