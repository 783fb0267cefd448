/*
 * Keeps the tree of scene objects: who is under whom, which are active, where they are placed and
 * how they end. An object's place is held twice, as its `_parent` and as an entry in the list that
 * `Siblings()` returns, and a move changes both. Activity and movement are pushed down from parent
 * to child, components first. Destruction goes through the shared `SceneGraph`, which runs
 * `Retire` for the callbacks and then `Bury` for the flags.
 */
#include "engine/scene/GameObject.h"

#include "engine/core/Shared.h"
#include "engine/scene/SceneGraph.h"

namespace Dovi::Engine {

GameObject& GameObject::Create(std::string name, Vec2 position) {
    GameObject& object = Shared<SceneGraph>().Create(std::move(name));
    object._local.Position = position;
    object.Siblings().push_back(&object);
    return object;
}

GameObject& GameObject::AddChild(std::string name, Vec2 localPosition) {
    GameObject& child = Shared<SceneGraph>().Create(std::move(name));
    child._local.Position = localPosition;
    child._parent = this;
    child._active = _active;
    _children.push_back(&child);

    // What is added to a destroyed object in the rest of its last frame goes with it.
    if (_retired)
        child.Destroy();
    return child;
}

void GameObject::Destroy() {
    if (!_retired)
        Shared<SceneGraph>().Destroy({this});
}

// The mark is read only at the root, so a kept root later put under another parent follows that
// parent's root instead.
void GameObject::KeepAcrossScenes() {
    if (_parent)
        _parent->KeepAcrossScenes();
    else
        _kept = true;
}

bool GameObject::IsKeptAcrossScenes() const {
    return _parent ? _parent->IsKeptAcrossScenes() : _kept;
}

void GameObject::SetActive(bool active) {
    _activeSelf = active;
    RefreshActive();
}

GameObject* GameObject::FindChild(std::string_view name) const {
    const auto found =
        std::find_if(_children.begin(), _children.end(), [&](auto* child) { return child->Name == name; });
    return found == _children.end() ? nullptr : *found;
}

void GameObject::DestroyChildren() {
    // A copy is passed because destroying each child erases it from `_children`.
    Shared<SceneGraph>().Destroy(std::vector(_children));
}

bool GameObject::IsWithin(const GameObject& ancestorOrSelf) const {
    return this == &ancestorOrSelf || (_parent && _parent->IsWithin(ancestorOrSelf));
}

void GameObject::SetParent(GameObject* parent) {
    // A loop of parents would make `WorldPose` and `IsWithin` recurse without end.
    if (parent && parent->IsWithin(*this))
        throw std::invalid_argument("'" + Name + "' cannot be put inside itself.");
    if (parent && parent->_retired)
        Destroy();
    if (_retired)
        return;
    // `Siblings()` follows `_parent`, so the old list must be left before the parent changes.
    std::erase(Siblings(), this);
    _parent = parent;
    Siblings().push_back(this);
    RefreshActive();
    NotifyMoved();
}

int GameObject::SiblingIndex() const {
    const auto& siblings = Siblings();
    return int(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void GameObject::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    // An object that was already taken out is not put back. The clamp sees the shortened list:
    // with three siblings, `BringToFront` passes 3 and lands at 2.
    if (std::erase(siblings, this) > 0)
        siblings.insert(siblings.begin() + std::clamp(index, 0, int(siblings.size())), this);
}

void GameObject::BringToFront() {
    SetSiblingIndex(int(Siblings().size()));
}

void GameObject::SetLocalPosition(Vec2 position) {
    if (std::exchange(_local.Position, position) != position)
        NotifyMoved();
}

void GameObject::SetLocalScale(Vec2 scale) {
    if (std::exchange(_local.Scale, scale) != scale)
        NotifyMoved();
}

void GameObject::SetLocalRotation(float degrees) {
    if (std::exchange(_local.Rotation, degrees) != degrees)
        NotifyMoved();
}

void GameObject::SetPosition(Vec2 position) {
    SetLocalPosition(_parent ? _parent->WorldPose().Undo(position) : position);
}

void GameObject::Attach(std::unique_ptr<Component> component, Stages stages) {
    Component& added = *_components.emplace_back(std::move(component));
    added._owner = this;
    // The component is already in the list, so the reference that `AddComponent` returns stays
    // valid until the sweep, but it gets no `Awake` and joins no stage.
    if (_retired) {
        added._retired = true;
        added.MarkDestroyed();
        return;
    }
    // Enrolling first keeps components that `Awake` adds behind this one in the stage lists.
    Shared<SceneGraph>().Enrol(added, stages);
    added.Awake();
    added.Refresh();
}

std::vector<GameObject*>& GameObject::Siblings() const {
    return _parent ? _parent->_children : Shared<SceneGraph>().Roots;
}

// The loops below go by index, because the callbacks that they run may add and destroy.

void GameObject::RefreshActive() {
    const bool active = _activeSelf && (!_parent || _parent->_active);
    if (std::exchange(_active, active) == active)
        return;
    for (std::size_t i = 0; i < _components.size(); ++i) {
        if (!_active)
            _components[i]->StopAllRoutines();
        _components[i]->Refresh();
    }
    for (std::size_t i = 0; i < _children.size();) {
        GameObject* child = _children[i];
        child->RefreshActive();
        // If a callback removed this child, the next one has moved into slot `i`, so the index
        // stays.
        if (i < _children.size() && _children[i] == child)
            ++i;
    }
}

void GameObject::NotifyMoved() {
    for (std::size_t i = 0; i < _components.size(); ++i)
        if (_components[i]->_running)
            _components[i]->OnMoved();
    for (std::size_t i = 0; i < _children.size(); ++i)
        _children[i]->NotifyMoved();
}

void GameObject::Retire() {
    if (std::exchange(_retired, true))
        return;
    for (std::size_t i = 0; i < _components.size(); ++i)
        _components[i]->Retire();
    // `OnDestroy` may change `_children`; the copied pointers stay good because objects are freed
    // only in `Sweep`.
    for (GameObject* child : std::vector(_children))
        child->Retire();
}

void GameObject::Bury() {
    MarkDestroyed();
    _active = false;
    for (const auto& component : _components)
        component->MarkDestroyed();
    for (GameObject* child : _children)
        child->Bury();
}

} // namespace Dovi::Engine
