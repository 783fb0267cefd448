#pragma once

#include <functional>
#include <list>
#include <memory>
#include <utility>

namespace Dovi {

/// Keeps one handler attached to an event for as long as it lives. It may outlive the event.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<bool> attached) : _attached(std::move(attached)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            _attached = std::move(other._attached);
        }
        return *this;
    }
    ~Subscription() { Reset(); }

    void Reset() {
        if (_attached)
            *std::exchange(_attached, nullptr) = false;
    }

    explicit operator bool() const { return _attached && *_attached; }

private:
    std::shared_ptr<bool> _attached;
};

/// A multicast callback. While it is raised, handlers may subscribe (they hear the next raise), unsubscribe,
/// raise it again or destroy it.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { Clear(); }

    Subscription Subscribe(Handler handler) { return Subscription(Attach(std::move(handler))); }

    /// For a handler that is good for the event's whole life, such as a button's own action.
    void Add(Handler handler) { Attach(std::move(handler)); }

    void Clear() {
        if (_state)
            for (Slot& slot : _state->Slots)
                *slot.Attached = false;
    }

    void Raise(Args... args) const {
        if (!_state)
            return;
        const Raising raising(_state);
        auto slot = raising.Held->Slots.begin();
        for (std::size_t left = raising.Held->Slots.size(); left > 0; --left, ++slot)
            if (*slot->Attached)
                slot->Call(args...);
    }

private:
    struct Slot {
        Handler Call;
        std::shared_ptr<bool> Attached;
    };

    struct State {
        std::list<Slot> Slots;
        int Depth = 0;
    };

    struct Raising {
        explicit Raising(std::shared_ptr<State> state) : Held(std::move(state)) { ++Held->Depth; }
        ~Raising() { --Held->Depth; }
        std::shared_ptr<State> Held;
    };

    std::shared_ptr<bool> Attach(Handler handler) {
        if (!_state)
            _state = std::make_shared<State>();
        if (_state->Depth == 0)
            _state->Slots.remove_if([](const Slot& slot) { return !*slot.Attached; });
        _state->Slots.push_back({std::move(handler), std::make_shared<bool>(true)});
        return _state->Slots.back().Attached;
    }

    std::shared_ptr<State> _state;
};

} // namespace Dovi
