#pragma once

#include "engine/Engine.h"

namespace Dovi::UI {

/// The speaker beside the dialogue box: a new one slides in, and one who speaks again gives a small bounce.
class PortraitView {
public:
    PortraitView(Component& host, Handle<Image> image, float enterDuration, float enterOffsetX)
        : _host(host), _portraitImage(image), _portraitEnterDuration(enterDuration),
          _portraitEnterOffsetX(enterOffsetX) {}

    void Show(Sprite portrait);
    /// Whoever speaks next enters anew.
    void Forget() { _lastPortraitSprite = {}; }

private:
    void Enter();
    void Bounce();

    Component& _host;
    Handle<Image> _portraitImage;
    float _portraitEnterDuration, _portraitEnterOffsetX;
    std::optional<Vec2> _restPosition;
    Sprite _lastPortraitSprite;
    RoutineHandle _entering, _bouncing;
};

} // namespace Dovi::UI
