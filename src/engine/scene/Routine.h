#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <utility>

#if defined(__cpp_impl_coroutine) && __has_include(<coroutine>)
#include <coroutine>
namespace Dovi::Engine {
namespace Coroutines = std;
}
#else
#include <experimental/coroutine>
namespace Dovi::Engine {
namespace Coroutines = std::experimental;
}
#endif

namespace Dovi::Engine {

struct RoutineState;

/// A timed effect, written as a coroutine and begun by `Component::StartRoutine` or awaited by another routine.
/// Make it a member or free function with by-value parameters: a lambda's captures do not outlive its first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = Coroutines::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineState* State = nullptr;
        promise_type* Caller = nullptr;
        std::exception_ptr Failure;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        Coroutines::suspend_always initial_suspend() noexcept { return {}; }
        Coroutines::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() {
        if (_frame)
            _frame.destroy();
    }

    bool await_ready() const noexcept { return false; }
    void await_suspend(Frame caller) noexcept;
    void await_resume() const;

private:
    friend class Scheduler;
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

enum class Clock { Scaled, Unscaled };

/// A pause of at least one frame.
struct Wait {
    float Duration = 0;
    Clock On = Clock::Unscaled;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Frame frame) const noexcept;
    void await_resume() const noexcept {}
};

inline Wait NextFrame() {
    return {};
}

inline Wait Seconds(float duration, Clock clock = Clock::Scaled) {
    return {duration, clock};
}

/// Asks once now, then once a frame.
Routine Until(std::function<bool()> condition);

enum class RoutineStatus { Running, Finished, Cancelled, Failed };

/// A begun routine. Letting go of the handle leaves it running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> state) : _state(std::move(state)) {}

    /// An empty handle reads as finished.
    RoutineStatus Status() const;
    bool IsRunning() const { return Status() == RoutineStatus::Running; }
    void Stop();

private:
    std::shared_ptr<RoutineState> _state;
};

/// Unwinds a routine, and those that await it, to the status `Cancelled`.
struct OperationCancelled : std::exception {
    const char* what() const noexcept override { return "The operation was cancelled."; }
};

/// Copies share one flag: the caller keeps one and hands one to the routine.
class Cancellation {
public:
    void Cancel() { *_cancelled = true; }
    bool IsCancelled() const { return *_cancelled; }
    void ThrowIfCancelled() const {
        if (*_cancelled)
            throw OperationCancelled();
    }

private:
    std::shared_ptr<bool> _cancelled = std::make_shared<bool>(false);
};

/// Like `Seconds`, but throws OperationCancelled in the first frame after a cancellation.
Routine Delay(float duration, Cancellation cancellation, Clock clock = Clock::Scaled);

} // namespace Dovi::Engine
