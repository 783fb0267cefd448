#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace Dovi::Engine {

/// Something that can be destroyed while others still refer to it. Its memory lasts to the end of that frame.
class Entity {
public:
    Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity() { MarkDestroyed(); }

    bool IsAlive() const { return *_alive; }

protected:
    void MarkDestroyed() { *_alive = false; }

private:
    template <class>
    friend class Handle;

    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowAbsent();

/// A reference to an object or component that reads as absent once its target is destroyed. Keep handles in fields
/// and captures; plain references and pointers are for use within the frame.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& target) : Handle(&target) {}
    Handle(T* target) : _target(target), _alive(target ? static_cast<const Entity*>(target)->_alive : nullptr) {}

    template <class Derived>
    requires std::convertible_to<Derived*, T*> Handle(const Handle<Derived>& other) : Handle(other.Get()) {}

    T* Get() const { return _alive && *_alive ? _target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    /// Using an absent target throws, which the frame logs as an error.
    T& operator*() const {
        if (!Get())
            ThrowAbsent();
        return *_target;
    }
    T* operator->() const { return &**this; }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    std::shared_ptr<const bool> _alive;
};

} // namespace Dovi::Engine
