#pragma once

#include "engine/scene/Component.h"

#include <cstdint>

namespace Dovi::Engine {

struct RoutineState {
    Routine Outermost;
    const Component* Owner = nullptr;

    /// The routine that is running or waiting now, at the end of the chain of awaits.
    Routine::promise_type* Innermost = nullptr;
    RoutineStatus Status = RoutineStatus::Running;

    std::int64_t WaitingSinceFrame = 0;
    double WakeAt = 0;
    Clock WakeOn = Clock::Unscaled;
};

/// Resumes every routine whose wait is over, once a frame and oldest first.
class Scheduler {
public:
    RoutineHandle Start(const Component& owner, Routine routine);
    void StopAll(const Component& owner);
    void ResumeDue();

    /// Frees ended routines. Only between frames, as a routine may stop itself and run on to its next wait.
    void Sweep();

private:
    static void Resume(RoutineState& state);
    static void End(RoutineState& state);

    std::vector<std::shared_ptr<RoutineState>> _routines;
};

} // namespace Dovi::Engine
