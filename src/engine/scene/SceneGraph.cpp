/*
 * Holds the objects and runs their components through per-stage lists of plain pointers. `Enrol`
 * fills the lists, `StartNew` and `Run` walk them, and destruction only marks things dead until
 * `Sweep` frees them, so a callback can destroy objects without leaving the walk a dangling
 * pointer.
 */
#include "engine/scene/SceneGraph.h"

#include "engine/core/Guard.h"

namespace Dovi::Engine {

GameObject& SceneGraph::Create(std::string name) {
    return *_objects.emplace_back(new GameObject(std::move(name)));
}

void SceneGraph::Enrol(Component& component, Stages stages) {
    // Without a `Start` of its own a component counts as started, or `Run` would skip it for good.
    component._started = !stages.Start;
    if (stages.Start)
        _starting.push_back(&component);
    if (stages.Update)
        _update.push_back(&component);
    if (stages.FixedUpdate)
        _fixedUpdate.push_back(&component);
    if (stages.LateUpdate)
        _lateUpdate.push_back(&component);
}

void SceneGraph::Destroy(const std::vector<GameObject*>& objects) {
    for (GameObject* object : objects)
        object->Retire();
    for (GameObject* object : objects) {
        std::erase(object->Siblings(), object);
        object->Bury();
    }
    NoteDestruction();
}

void SceneGraph::StartNew() {
    // By index: a start may add components, and those start in this same pass.
    for (std::size_t i = 0; i < _starting.size(); ++i) {
        Component& component = *_starting[i];
        if (component._running && !std::exchange(component._started, true))
            Guard([&] { component.Start(); });
    }
    std::erase_if(_starting, [](const Component* component) { return component->_started; });
}

void SceneGraph::Run(const std::vector<Component*>& stage, void (Component::*callback)()) {
    // The count is taken once, so components enrolled during the pass wait for the next one.
    for (std::size_t i = 0, count = stage.size(); i < count; ++i)
        if (Component& component = *stage[i]; component._running && component._started)
            Guard([&] { (component.*callback)(); });
}

void SceneGraph::Sweep() {
    if (!std::exchange(_hasDead, false))
        return;
    const auto isDead = [](const auto& entity) { return !entity->IsAlive(); };
    // These lists go first, because `isDead` reads through their pointers.
    for (auto* stage : {&_starting, &_update, &_fixedUpdate, &_lateUpdate})
        std::erase_if(*stage, isDead);
    for (const auto& object : _objects)
        std::erase_if(object->_components, isDead);
    std::erase_if(_objects, isDead);
}

} // namespace Dovi::Engine
