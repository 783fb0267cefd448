#pragma once

#include "adventure/session/ChapterSession.h"

namespace Dovi::Adventure {

/// Turns a resident towards the player who comes close, and up and down the street the rest of the time.
class ResidentGaze : public Component {
public:
    /// Residents with different numbers keep different time, so that a street never moves in step.
    ResidentGaze(const ChapterSession& session, Animator& animator, int number);

private:
    void Update() override;
    Vec2 IdleDirection() const;

    const ChapterSession& _session;
    Handle<Animator> _animator;

    /// From 0 to 1.
    float _temper;
};

} // namespace Dovi::Adventure
