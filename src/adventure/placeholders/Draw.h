#pragma once

#include "engine/graphics/Sprite.h"

#include <string_view>

namespace Dovi::Adventure::PixelArt {

inline constexpr float Ppu = 24;
inline constexpr Color Ink = Color::Hex(0x25363d), Paper = Color::Hex(0xfff1d2), Teal = Color::Hex(0x356b65),
                       Gold = Color::Hex(0xf2bf64), Coral = Color::Hex(0xcb765b);

/// The digits of an HTML colour: RGB, RGBA, RRGGBB or RRGGBBAA. Anything else is transparent black.
Color Hex(std::string_view digits);

/// A canvas, with y counted from the top. Paint replaces what is there, and what falls outside is dropped.
class Draw {
public:
    Draw(int w, int h, Color fill) : W(w), H(h), Pixels(w, h, fill.ToBytes()) {}

    const int W, H;
    Engine::Bitmap Pixels;

    void Rect(int x, int y, int w, int h, Color c);
    void Line(int x, int y, int x2, int y2, Color c);
    Engine::Sprite Sprite(std::string name, Vec2 pivot) const;
};

/// The sprite that is kept under `key`; `paint` runs only for the first request.
Engine::Sprite Cached(const std::string& key, Vec2 pivot, const std::function<Draw()>& paint);

} // namespace Dovi::Adventure::PixelArt
