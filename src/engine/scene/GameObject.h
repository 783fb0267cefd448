#pragma once

#include "engine/core/Pose.h"
#include "engine/scene/Component.h"

#include <string>
#include <string_view>

namespace Dovi::Engine {

enum class Inactive { Skip, Include };

/// The per-frame stages that a component class takes part in; the others never cost it a call.
struct Stages {
    bool Start, Update, FixedUpdate, LateUpdate;

    template <class T>
    static constexpr Stages Of() {
        // A private override cannot be named here, and so counts as an override too.
        using Inherited = void (Component::*)();
        return {!requires {requires std::is_same_v<decltype(&T::Start), Inherited>;
    }
    , !requires { requires std::is_same_v<decltype(&T::Update), Inherited>; }
    , !requires { requires std::is_same_v<decltype(&T::FixedUpdate), Inherited>; }
    , !requires { requires std::is_same_v<decltype(&T::LateUpdate), Inherited>; }
};
} // namespace Dovi::Engine
}
;

/// A named, placed node of the scene that carries components. The scene owns it.
class GameObject final : public Entity {
public:
    /// A new root object of the current scene.
    static GameObject& Create(std::string name, Vec2 position = {});
    GameObject& AddChild(std::string name, Vec2 localPosition = {});

    /// Takes effect at once, with everything below: callbacks run, handles turn absent, and the parent lets go.
    void Destroy();

    /// Keeps this object's root, and all below it, through scene changes.
    void KeepAcrossScenes();
    bool IsKeptAcrossScenes() const;

    std::string Name;
    std::string Tag;

    /// The physics layer, 0 to 31.
    int Layer = 0;

    void SetActive(bool active);
    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActive() const { return _active; }

    GameObject* Parent() const { return _parent; }

    /// Copy the list before destroying or moving its members.
    const std::vector<GameObject*>& Children() const { return _children; }
    GameObject* FindChild(std::string_view name) const;
    void DestroyChildren();
    bool IsWithin(const GameObject& ancestorOrSelf) const;

    /// Keeps the local placement. No parent makes it a root.
    void SetParent(GameObject* parent);

    /// Later siblings are drawn on top in the interface.
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void BringToFront();

    Vec2 LocalPosition() const { return _local.Position; }
    Vec2 LocalScale() const { return _local.Scale; }
    float LocalRotation() const { return _local.Rotation; }
    void SetLocalPosition(Vec2 position);
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec2(scale)); }
    void SetLocalRotation(float degrees);

    Pose WorldPose() const { return _parent ? _parent->WorldPose() * _local : _local; }
    Vec2 Position() const { return WorldPose().Position; }
    Vec2 WorldScale() const { return WorldPose().Scale; }
    void SetPosition(Vec2 position);

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), Stages::Of<T>());
        return added;
    }

    /// `T` may be any class or interface that a component derives from.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components)
            if (T* found = component->IsAlive() ? dynamic_cast<T*>(component.get()) : nullptr)
                return found;
        return nullptr;
    }

    template <class T>
    T& GetOrAddComponent() {
        T* found = GetComponent<T>();
        return found ? *found : AddComponent<T>();
    }

    /// On this object, or else the nearest above it.
    template <class T>
    T* GetComponentInParents() const {
        T* found = GetComponent<T>();
        return found || !_parent ? found : _parent->GetComponentInParents<T>();
    }

    /// On this object, or else the first below it.
    template <class T>
    T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        if (!_active && inactive == Inactive::Skip)
            return nullptr;
        T* found = GetComponent<T>();
        for (auto child = _children.begin(); !found && child != _children.end(); ++child)
            found = (*child)->GetComponentInChildren<T>(inactive);
        return found;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> found;
        Collect(found, inactive);
        return found;
    }

    template <class T>
    void Collect(std::vector<T*>& found, Inactive inactive) const {
        if (!_active && inactive == Inactive::Skip)
            return;
        for (const auto& component : _components)
            if (T* match = component->IsAlive() ? dynamic_cast<T*>(component.get()) : nullptr)
                found.push_back(match);
        for (const GameObject* child : _children)
            child->Collect(found, inactive);
    }

    /// Visits the active and enabled components that are a `T`. The visit may add and destroy components.
    template <class T, class Visit>
    void ForEachEnabled(Visit&& visit) const {
        for (std::size_t i = 0; i < _components.size(); ++i)
            if (T* match = _components[i]->IsActiveAndEnabled() ? dynamic_cast<T*>(_components[i].get()) : nullptr)
                visit(*match);
    }

private:
    friend class SceneGraph;

    explicit GameObject(std::string name) : Name(std::move(name)) {}

    void Attach(std::unique_ptr<Component> component, Stages stages);
    std::vector<GameObject*>& Siblings() const;
    void RefreshActive();
    void NotifyMoved();
    void Retire();
    void Bury();

    Pose _local;
    GameObject* _parent = nullptr;
    std::vector<GameObject*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    bool _activeSelf = true;
    bool _active = true;
    bool _retired = false;
    bool _kept = false;
};

} // namespace Dovi::Engine
