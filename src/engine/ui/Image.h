#pragma once

#include "engine/ui/Canvas.h"

namespace Dovi::Engine {

/// A sprite on a rectangle, or flat colour without one. A sprite with a border is nine-sliced, at 100 reference pixels
/// a unit.
class Image : public Graphic {
public:
    explicit Image(Sprite picture = {}, Color tint = Colors::White) : Picture(picture) { Tint = tint; }

    Sprite Picture;
    bool PreserveAspect = false;

    void Draw(DrawList& list, const RectTransform::Layout& layout, Color color) const override;
};

} // namespace Dovi::Engine
