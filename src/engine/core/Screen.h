#pragma once

#include "base/Rect.h"

/// Screen positions are pixels from the bottom left.
namespace Dovi::Engine::Screen {

/// The size that the interface is laid out for.
inline constexpr Vec2 Reference{1280, 720};

Vec2 Size();

/// What notches and rounded corners leave free.
Rect SafeArea();

/// Screen pixels per reference pixel; width and height count equally.
float Scale();

struct Insets {
    float Left = 0, Top = 0, Right = 0, Bottom = 0;
};

/// For the platform, whenever the window changes.
void Resize(Vec2i size, Insets unsafe = {});

} // namespace Dovi::Engine::Screen
