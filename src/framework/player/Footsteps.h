#pragma once

#include "engine/Engine.h"

namespace Dovi::Player {

/// The sound of the player's steps, and of walking into things.
class Footsteps {
public:
    void Update(bool moving, bool sprinting);
    void Bump(const Collision& collision);

private:
    static constexpr float FirstStepDelay = 0.06f;

    float _footstepTimer = FirstStepDelay;
    double _lastBumpTime = 0;
};

} // namespace Dovi::Player
