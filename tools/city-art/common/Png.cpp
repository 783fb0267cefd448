/*
 * Writes canvases as PNG files, built chunk by chunk on top of zlib, and reads PNG files through
 * stb_image. Saving counts the colours first, then stores either one palette index or four channel
 * bytes per pixel. Loading asks for four channels whatever the file holds, so both kinds come back
 * as the same sort of canvas.
 */
#include "common/Png.h"

#include "common/ColorCount.h"

#include <zlib.h>

#include <bit>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_NO_LINEAR
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image.h>

namespace Dovi::Art {

namespace {

using Bytes = std::string;

// An index is a single byte at the bit depth used here, so it can tell no more colours apart.
constexpr std::size_t PaletteLimit = 256;
enum ColorType : char { Indexed = 3, TrueColorWithAlpha = 6 };

// PNG puts the highest byte first: 2000, or 0x7d0, becomes 00 00 07 d0.
Bytes BigEndian(std::uint32_t value) {
    return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

const Bytef* Raw(const Bytes& bytes) {
    return reinterpret_cast<const Bytef*>(bytes.data());
}

Bytes Chunk(const char* type, const Bytes& data) {
    // The checksum covers type and data together, while the length before them counts the data
    // alone.
    const Bytes body = type + data;
    return BigEndian(data.size()) + body + BigEndian(crc32(0, Raw(body), body.size()));
}

Bytes Header(const Canvas& canvas, ColorType type) {
    constexpr char BitDepth = 8;
    // The three zeros stand for deflate, the standard filter method and no interlacing.
    return Chunk("IHDR", BigEndian(canvas.Width()) + BigEndian(canvas.Height()) + Bytes{BitDepth, type, 0, 0, 0});
}

/// Rows are left unfiltered: pixel art repeats exact runs, which prediction would only scramble.
template <class Encode>
Bytes ImageData(const Canvas& canvas, Encode encode) {
    Bytes rows;
    for (int y = 0; y < canvas.Height(); ++y) {
        // Every row begins with a byte for its filter, and 0 means none.
        rows += '\0';
        for (int x = 0; x < canvas.Width(); ++x)
            rows += encode(canvas.At(x, y));
    }
    // This is only an upper bound. `compress2` puts the true length in `size`, and the buffer is
    // cut to it afterwards.
    uLongf size = compressBound(rows.size());
    Bytes packed(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, Raw(rows), rows.size(), Z_BEST_COMPRESSION) != Z_OK)
        throw std::runtime_error("Cannot compress a picture");
    packed.resize(size);
    return Chunk("IDAT", packed);
}

Bytes IndexedChunks(const Canvas& canvas, const std::vector<ColorUse>& uses) {
    std::unordered_map<std::uint32_t, char> indices;
    Bytes colors, alphas;
    for (const ColorUse& use : uses) {
        // One alpha is added per colour, so the number so far is this colour's index.
        indices[std::bit_cast<std::uint32_t>(use.Color)] = char(alphas.size());
        colors += {char(use.Color.R), char(use.Color.G), char(use.Color.B)};
        alphas += char(use.Color.A);
    }
    // A reader takes palette entries without an alpha as opaque, so opaque ones at the end can go:
    // 00 ff 80 ff ff becomes 00 ff 80. If all are opaque, `npos + 1` wraps to 0, nothing remains
    // and the chunk is left out.
    alphas.erase(alphas.find_last_not_of('\xff') + 1);
    return Header(canvas, Indexed) + Chunk("PLTE", colors) + (alphas.empty() ? "" : Chunk("tRNS", alphas)) +
           ImageData(canvas, [&](Pixel pixel) { return indices.at(std::bit_cast<std::uint32_t>(pixel)); });
}

Bytes TrueColorChunks(const Canvas& canvas) {
    return Header(canvas, TrueColorWithAlpha) + ImageData(canvas, [](Pixel p) {
               return Bytes{char(p.R), char(p.G), char(p.B), char(p.A)};
           });
}

} // namespace

void SavePng(const Canvas& canvas, const std::filesystem::path& path) {
    const std::vector<ColorUse> uses = CountColors(canvas);
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    file << "\x89PNG\r\n\x1a\n"
         << (uses.size() <= PaletteLimit ? IndexedChunks(canvas, uses) : TrueColorChunks(canvas)) << Chunk("IEND", {});
    // A failed open also leaves the stream in a failed state, so this one check covers opening and
    // writing.
    if (!file.flush())
        throw std::runtime_error("Cannot write " + path.string());
}

Canvas LoadPng(const std::filesystem::path& path) {
    int width = 0, height = 0;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> data(
        stbi_load(path.string().c_str(), &width, &height, nullptr, STBI_rgb_alpha), stbi_image_free);
    if (!data)
        throw std::runtime_error("Cannot read " + path.string());

    Canvas canvas(width, height);
    canvas.Paint(canvas.Bounds(), [&](int x, int y) {
        const stbi_uc* channels = data.get() + STBI_rgb_alpha * (y * width + x);
        return Pixel{channels[0], channels[1], channels[2], channels[3]};
    });
    return canvas;
}

} // namespace Dovi::Art
