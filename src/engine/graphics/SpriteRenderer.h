#pragma once

#include "engine/graphics/WorldRenderer.h"

namespace Dovi::Engine {

class SpriteRenderer : public WorldRenderer {
public:
    explicit SpriteRenderer(Sprite picture = {}, int sortingOrder = 0) : Picture(picture) {
        SortingOrder = sortingOrder;
    }

    Sprite Picture;
    bool FlipX = false;

    /// Prompts and markers switch this off to stay bright at night.
    bool Lit = true;

    Rect ScreenBounds(const WorldView& view) const override;
    void Draw(DrawList& list, const WorldView& view) const override;
};

} // namespace Dovi::Engine
