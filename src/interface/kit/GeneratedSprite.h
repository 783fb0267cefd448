#pragma once

#include "engine/Engine.h"

namespace Dovi::UI {

/// The sprite that `make` returns, made once. Each lambda has a slot of its own, so a request costs no lookup.
template <class Make>
Sprite MadeOnce(Make make) {
    struct Slot {
        Sprite Made;
    };
    Sprite& made = Shared<Slot>().Made;
    if (!made)
        made = make();
    return made;
}

/// A square picture from a rule that gives each pixel's colour, with y counted from the bottom.
template <class Shade>
Bitmap PaintSquare(int size, Shade shade) {
    Bitmap pixels(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            pixels.At(x, size - 1 - y) = Color(shade(x, y)).ToBytes();
    return pixels;
}

} // namespace Dovi::UI
