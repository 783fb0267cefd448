/*
 * Runs coroutines that spread their work over many frames. Start runs one at once up to its first
 * wait, which notes a frame, a clock and a wake time in the shared RoutineState; ResumeDue later
 * picks up those whose time has come. Awaiting another routine makes that one the innermost of the
 * chain, and Resume steps into it and back out when it is done. Stopping only changes the status,
 * so the coroutine itself lives on until Sweep destroys it.
 */
#include "engine/scene/Scheduler.h"

#include "base/Log.h"
#include "engine/core/Shared.h"
#include "engine/core/Time.h"
#include "engine/scene/Tween.h"

namespace Dovi::Engine {
namespace {

// Sums of frame times fall a hair short of the round figures that they stand for.
constexpr double Tolerance = 1e-5;

double NowOn(Clock clock) {
    return clock == Clock::Scaled ? Time::Now() : Time::UnscaledNow();
}

bool IsDue(const RoutineState& state) {
    // The frame test makes even a wait of no length last until a later frame. With the tolerance,
    // a wake time of 1.0 is already met at 0.999995.
    return state.Status == RoutineStatus::Running && state.WaitingSinceFrame < Time::FrameCount() &&
           NowOn(state.WakeOn) + Tolerance >= state.WakeAt;
}

} // namespace

void Routine::await_suspend(Frame caller) noexcept {
    promise_type& called = _frame.promise();
    called.Caller = &caller.promise();
    called.State = called.Caller->State;
    called.State->Innermost = &called;
}

void Routine::await_resume() const {
    if (_frame.promise().Failure)
        std::rethrow_exception(_frame.promise().Failure);
}

// Leaves Innermost alone, which is how Resume tells a wait from a step into another routine.
void Wait::await_suspend(Routine::Frame frame) const noexcept {
    RoutineState& state = *frame.promise().State;
    state.WaitingSinceFrame = Time::FrameCount();
    state.WakeOn = On;
    state.WakeAt = NowOn(On) + Duration;
}

RoutineStatus RoutineHandle::Status() const {
    return _state ? _state->Status : RoutineStatus::Finished;
}

void RoutineHandle::Stop() {
    if (IsRunning())
        _state->Status = RoutineStatus::Cancelled;
}

RoutineHandle Scheduler::Start(const Component& owner, Routine routine) {
    const auto state = std::make_shared<RoutineState>(RoutineState{std::move(routine), &owner});
    state->Innermost = &state->Outermost._frame.promise();
    state->Innermost->State = state.get();
    // Listed before its first run, so that a StopAll from within that run reaches it too.
    _routines.push_back(state);
    Resume(*state);
    return RoutineHandle(state);
}

void Scheduler::StopAll(const Component& owner) {
    for (const auto& state : _routines)
        if (state->Owner == &owner)
            RoutineHandle(state).Stop();
}

void Scheduler::ResumeDue() {
    // Goes by index up to a count taken beforehand, as a resumed routine may start others and so
    // reallocate the list. Those have already had their first run.
    for (std::size_t i = 0, count = _routines.size(); i < count; ++i)
        if (IsDue(*_routines[i]))
            Resume(*_routines[i]);
}

void Scheduler::Sweep() {
    for (std::size_t i = 0; i < _routines.size();) {
        if (_routines[i]->Status == RoutineStatus::Running) {
            ++i;
            continue;
        }
        // Its locals end here, while its owner's memory is still good, whoever keeps a handle.
        const Routine ended = std::move(_routines[i]->Outermost);
        // The entry goes before the locals are destroyed at the end of this pass, so their
        // destructors meet a list without it. The index stays, as the next entry slides into its
        // place.
        _routines.erase(_routines.begin() + std::ptrdiff_t(i));
    }
}

// Awaited routines are entered and left from this loop, not from each other: browsers have no tail calls.
void Scheduler::Resume(RoutineState& state) {
    while (state.Status == RoutineStatus::Running) {
        Routine::promise_type& current = *state.Innermost;
        auto frame = Routine::Frame::from_promise(current);
        frame.resume();
        if (!frame.done()) {
            // Unchanged, the routine reached a wait; changed, it awaited another one, which the
            // next turn enters.
            if (state.Innermost == &current)
                return;
        } else if (current.Caller) {
            state.Innermost = current.Caller;
        } else {
            End(state);
        }
    }
}

void Scheduler::End(RoutineState& state) {
    try {
        state.Outermost.await_resume();
        state.Status = RoutineStatus::Finished;
    } catch (const OperationCancelled&) {
        state.Status = RoutineStatus::Cancelled;
    } catch (const std::exception& error) {
        state.Status = RoutineStatus::Failed;
        Log::Error(error.what());
    }
}

Routine Until(std::function<bool()> condition) {
    while (!condition())
        co_await NextFrame();
}

Routine Delay(float duration, Cancellation cancellation, Clock clock) {
    const double end = NowOn(clock) + duration;
    cancellation.ThrowIfCancelled();
    while (NowOn(clock) + Tolerance < end) {
        co_await NextFrame();
        cancellation.ThrowIfCancelled();
    }
}

Routine Tween(float duration, std::function<void(float)> step, Clock clock) {
    const auto frameTime = clock == Clock::Scaled ? Time::Delta : Time::UnscaledDelta;
    // With frames of 0.1 and a duration of 0.3, step gets about 0.33 and 0.67, then 1 in the third
    // frame. A duration of zero goes straight to 1 without a wait.
    for (double elapsed = frameTime(); elapsed + Tolerance < duration; elapsed += frameTime()) {
        step(float(elapsed / duration));
        co_await NextFrame();
    }
    step(1);
}

} // namespace Dovi::Engine
