#pragma once

#include "engine/graphics/DrawList.h"

namespace Dovi::Engine {

/// What the immediate-mode GUI showed in the latest frame, in screen pixels. The rest of the engine sees only this, so
/// a program that never opens a GUI window does not carry its library.
struct GuiLayer {
    struct Item {
        std::string Label;
        Rect Area;
        bool IsButton = false;
    };

    std::vector<Rect> Windows;
    std::vector<Item> Items;
    DrawList Picture;

    bool Covers(Vec2 point) const {
        return std::any_of(Windows.begin(), Windows.end(), [&](const Rect& window) { return window.Contains(point); });
    }

    void Clear() {
        Windows.clear();
        Items.clear();
        Picture.Quads.clear();
    }
};

} // namespace Dovi::Engine
