/*
 * Holds the display's measurements, which stay at the reference size until the first resize.
 */
#include "engine/core/Screen.h"

#include "engine/core/Shared.h"

namespace Dovi::Engine::Screen {
namespace {

struct Display {
    Vec2 Size = Reference;
    Rect SafeArea{Vec2(0), Reference};
    float Scale = 1;
};

} // namespace

Vec2 Size() {
    return Shared<Display>().Size;
}
Rect SafeArea() {
    return Shared<Display>().SafeArea;
}
float Scale() {
    return Shared<Display>().Scale;
}

void Resize(Vec2i size, Insets unsafe) {
    Display& display = Shared<Display>();
    // At least one pixel each way keeps the scale above 0.
    display.Size = glm::max(size, Vec2i(1));
    display.SafeArea = {Vec2(unsafe.Left, unsafe.Bottom), display.Size - Vec2(unsafe.Right, unsafe.Top)};
    // A 2560 by 720 window has ratios 2 and 1, so the scale is about 1.41.
    display.Scale = std::sqrt(display.Size.x / Reference.x * display.Size.y / Reference.y);
}

} // namespace Dovi::Engine::Screen
