/*
 * Draws into a bitmap in memory through SDL's software renderer, and writes bitmaps as PNG files.
 */
#include "engine/platform/Offscreen.h"

#include <SDL_render.h>
#include <stb_image_write.h>

#include <fstream>

namespace Dovi::Engine {

Offscreen::Offscreen(Vec2i size) : _picture(size.x, size.y) {
    // The surface borrows the pixels of `_picture` and does not copy them, so that buffer must
    // keep its place and size. `_picture` is declared first and so outlives the surface and the
    // renderers.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(_picture.Pixels.data(), size.x, size.y, 32,
                                                              size.x * int(sizeof(Color32)), SDL_PIXELFORMAT_BGR888);
    _surface.reset(surface, SDL_FreeSurface);
    SDL_Renderer* output = SDL_CreateSoftwareRenderer(surface);
    if (!output)
        throw std::runtime_error(std::string("Cannot draw in memory: ") + SDL_GetError());
    _output.reset(output, SDL_DestroyRenderer);
    _renderer = std::make_unique<Renderer>(*_output);
}

Offscreen::~Offscreen() = default;

// The result is the same bitmap each time, and the next call draws over it.
const Bitmap& Offscreen::Draw(const DrawList& list) {
    _renderer->Draw(list);
    // SDL may hold back drawing commands; flushing puts them into the pixels before these are
    // read.
    SDL_RenderFlush(_output.get());

    // Like a real screen, the surface has no alpha of its own.
    for (Color32& pixel : _picture.Pixels)
        pixel.A = 255;
    return _picture;
}

bool WritePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    std::ofstream stream(file, std::ios::binary);
    const auto write = [](void* to, void* bytes, int count) {
        static_cast<std::ofstream*>(to)->write(static_cast<const char*>(bytes), count);
    };
    // A stride of 0 means tightly packed rows. The flush makes a failed write show in the result.
    return stbi_write_png_to_func(write, &stream, bitmap.Width, bitmap.Height, 4, bitmap.Pixels.data(), 0) &&
           stream.flush();
}

} // namespace Dovi::Engine
