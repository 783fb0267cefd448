#pragma once

#include "engine/platform/Renderer.h"

#include <filesystem>

namespace Dovi::Engine {

/// A screen in memory, drawn by the software renderer. It needs no display.
class Offscreen {
public:
    explicit Offscreen(Vec2i size);
    ~Offscreen();

    const Bitmap& Draw(const DrawList& list);
    int DrawCalls() const { return _renderer->DrawCalls(); }

private:
    Bitmap _picture;
    std::shared_ptr<void> _surface;
    std::shared_ptr<SDL_Renderer> _output;
    std::unique_ptr<Renderer> _renderer;
};

bool WritePng(const Bitmap& bitmap, const std::filesystem::path& file);

} // namespace Dovi::Engine
