#pragma once

#include "engine/Engine.h"

namespace Dovi::Battle {

/// A figure that fills its rectangle, and flashes and reels when it is struck.
class Fighter : public Widget {
public:
    static Fighter& Add(RectTransform& parent, std::string name, Anchors anchors, Sprite sprite);

    /// From where it stands, in reference pixels: a lunge, a tremble.
    Vec2 Lean{0};

    /// How far it drifts up and down, in reference pixels.
    float Hover = 0;

    void Show(Sprite sprite) { _picture->Picture = sprite; }
    void SetOpacity(float opacity) { _picture->Tint.A = opacity; }
    void Mirror(bool mirrored) { _picture->Owner().SetLocalScale({mirrored ? -1 : 1, 1}); }
    void Strike(Color flash);

private:
    void LateUpdate() override;

    Handle<Image> _picture, _flash;

    /// 1 at the blow, down to 0.
    float _shock = 0;
};

} // namespace Dovi::Battle
