/*
 * Folds a component's enabled flag, its owner's active state and its retirement into one running
 * flag, and calls `OnEnable` or `OnDisable` only when that flag flips.
 */
#include "engine/scene/Component.h"

#include "engine/core/Guard.h"
#include "engine/core/Shared.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/Scheduler.h"

namespace Dovi::Engine {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    Refresh();
}

void Component::Destroy() {
    Retire();
    MarkDestroyed();
    Shared<SceneGraph>().NoteDestruction();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (_retired)
        return {};
    _hasRoutines = true;
    return Shared<Scheduler>().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (std::exchange(_hasRoutines, false))
        Shared<Scheduler>().StopAll(*this);
}

void Component::Refresh() {
    const bool running = _enabled && !_retired && _owner->IsActive();
    if (std::exchange(_running, running) != running)
        Guard([&] { running ? OnEnable() : OnDisable(); });
}

void Component::Retire() {
    if (std::exchange(_retired, true))
        return;
    // With `_retired` already set this computes false, so a running component gets `OnDisable`
    // before `OnDestroy`, and a nested call returns above.
    Refresh();
    Guard([&] { OnDestroy(); });
    StopAllRoutines();
    _subscriptions.clear();
}

} // namespace Dovi::Engine
