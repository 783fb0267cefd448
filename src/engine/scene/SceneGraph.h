#pragma once

#include "engine/scene/GameObject.h"

namespace Dovi::Engine {

/// Owns every object, and calls their components stage by stage.
class SceneGraph {
public:
    std::vector<GameObject*> Roots;

    GameObject& Create(std::string name);
    void Enrol(Component& component, Stages stages);

    /// Everything hears of its end before anything turns absent, so teardown may still reach its neighbours.
    void Destroy(const std::vector<GameObject*>& objects);
    void NoteDestruction() { _hasDead = true; }

    void StartNew();
    void Update() { Run(_update, &Component::Update); }
    void FixedUpdate() { Run(_fixedUpdate, &Component::FixedUpdate); }
    void LateUpdate() { Run(_lateUpdate, &Component::LateUpdate); }

    /// Frees what was destroyed. Only between frames.
    void Sweep();

private:
    static void Run(const std::vector<Component*>& stage, void (Component::*callback)());

    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<Component*> _starting, _update, _fixedUpdate, _lateUpdate;
    bool _hasDead = false;
};

} // namespace Dovi::Engine
