#pragma once

#include "engine/Engine.h"

namespace Dovi::Dev {

/// Warps, game speed, progress and cash for playtesters, on F1 or the backquote key. It shows what its scene allows.
class DoviDevConsole : public Component {
public:
    /// Called by nothing: a scene that wants the console adds it.
    static void AutoInit() {}

private:
    void Update() override;
    void OnDestroy() override;
    void ApplySpeed() const;
    void Draw();
    void DrawSpeeds();

    bool _visible = false;
    float _customSpeedMultiplier = 1;
};

} // namespace Dovi::Dev
