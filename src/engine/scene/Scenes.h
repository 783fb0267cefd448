#pragma once

#include "engine/scene/GameObject.h"

/// Scenes by name, and lookup in the one that is loaded. Lookups walk the whole scene: keep what they find.
namespace Dovi::Engine::Scenes {

/// Makes a scene part of the build. `build` creates its objects.
void Register(std::string name, std::function<void()> build);
bool Exists(std::string_view name);

/// Replaces the current scene at once. Throws std::invalid_argument for a scene that is not in the build.
void Load(std::string_view name);

class PendingLoad {
public:
    explicit PendingLoad(std::shared_ptr<const bool> done = nullptr) : _done(std::move(done)) {}

    /// False when the load could not be started.
    explicit operator bool() const { return _done != nullptr; }
    bool IsDone() const { return _done && *_done; }

private:
    std::shared_ptr<const bool> _done;
};

/// Loads at the start of the next frame.
PendingLoad LoadAsync(std::string_view name);

/// For the frame.
void FinishPendingLoad();

const std::string& ActiveName();

/// Raised with its name once a scene's objects exist, before any of them starts.
Event<const std::string&>& OnLoaded();

const std::vector<GameObject*>& Roots();

/// The first active object of that name, or with that tag.
GameObject* FindByName(std::string_view name);
GameObject* FindByTag(std::string_view tag);

template <class T>
T* Find(Inactive inactive = Inactive::Skip) {
    for (const GameObject* root : Roots())
        if (T* found = root->GetComponentInChildren<T>(inactive))
            return found;
    return nullptr;
}

template <class T>
std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) {
    std::vector<T*> found;
    for (const GameObject* root : Roots())
        root->Collect(found, inactive);
    return found;
}

} // namespace Dovi::Engine::Scenes
