#pragma once

#include "base/Event.h"
#include "engine/core/Handle.h"
#include "engine/scene/Routine.h"

#include <type_traits>
#include <vector>

namespace Dovi::Engine {

class GameObject;

/// A piece of behaviour on an object. Its settings arrive through its constructor; `Owner()` is there from `Awake` on.
///
/// `Awake` runs inside `AddComponent`, then `OnEnable` if the object is active. Each frame then goes: pointer and
/// focus events, `Start` (once), `Update`, routines, physics steps with `FixedUpdate`, `LateUpdate`. Within each
/// stage components run in the order they were added.
class Component : public Entity {
public:
    GameObject& Owner() const { return *_owner; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _running; }

    /// Removes this component and leaves its object.
    void Destroy();

    /// Runs a routine up to its first wait. It stops when this component is destroyed or its object deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Subscribes for as long as this component lives.
    template <class... Args>
    void Listen(Event<Args...>& event, std::type_identity_t<std::function<void(Args...)>> handler) {
        _subscriptions.push_back(event.Subscribe(std::move(handler)));
    }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// The object, or one above it, was moved, scaled or turned.
    virtual void OnMoved() {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class SceneGraph;

    void Refresh();
    void Retire();

    GameObject* _owner = nullptr;
    bool _enabled = true;
    bool _running = false;
    bool _started = false;
    bool _retired = false;
    bool _hasRoutines = false;
    std::vector<Subscription> _subscriptions;
};

} // namespace Dovi::Engine
