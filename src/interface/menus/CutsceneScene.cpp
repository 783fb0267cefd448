#include "interface/menus/CutsceneScene.h"

namespace Dovi::UI {

Sprite CutscenePanelPart::CroppedSprite() const {
    if (!Image || Crop.Width() <= 0 || Crop.Height() <= 0)
        return Image;
    // A tenth of 480 is 48, though as floats it comes out a hair more.
    constexpr float Slack = 0.001f;
    const Vec2 size = Image.PixelSize();
    const Vec2i low = glm::clamp(glm::ceil(Crop.Min * size - Slack), Vec2(0), size);
    const Vec2i high = glm::clamp(glm::floor(Crop.Max * size + Slack), Vec2(low), size);
    Sprite cropped = Image.Crop({low.x, Image.Region.Height - high.y, high.x - low.x, high.y - low.y});
    cropped.Pivot = Vec2(0.5f);
    return cropped;
}

} // namespace Dovi::UI
