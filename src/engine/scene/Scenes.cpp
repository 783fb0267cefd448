/*
 * Maps scene names to builder functions, and swaps scenes by destroying the roots that are not
 * kept and running the new builder. `Load` does so at once; `LoadAsync` only records the name, and
 * `FinishPendingLoad` carries it out. They share one `Catalogue`. Lookups walk the object tree
 * from the roots.
 */
#include "engine/scene/Scenes.h"

#include "engine/core/Shared.h"
#include "engine/scene/SceneGraph.h"

#include <map>

namespace Dovi::Engine::Scenes {
namespace {

struct Catalogue {
    std::map<std::string, std::function<void()>, std::less<>> Builders;
    std::string Active, Pending;
    std::shared_ptr<bool> PendingDone;
    Event<const std::string&> Loaded;
};

// Depth first, parents before children; an inactive object hides its whole subtree.
GameObject* FindActive(const std::vector<GameObject*>& objects, std::string GameObject::*field,
                       std::string_view value) {
    for (GameObject* object : objects) {
        if (!object->IsActive())
            continue;
        if (GameObject* found = object->*field == value ? object : FindActive(object->Children(), field, value))
            return found;
    }
    return nullptr;
}

} // namespace

void Register(std::string name, std::function<void()> build) {
    Shared<Catalogue>().Builders[std::move(name)] = std::move(build);
}

bool Exists(std::string_view name) {
    return Shared<Catalogue>().Builders.count(name) > 0;
}

void Load(std::string_view name) {
    Catalogue& catalogue = Shared<Catalogue>();
    const auto scene = catalogue.Builders.find(name);
    if (scene == catalogue.Builders.end())
        throw std::invalid_argument("There is no scene named '" + std::string(name) + "'.");

    // A copy, since `Destroy` erases from the list that `Roots()` refers to.
    std::vector<GameObject*> leaving = Roots();
    std::erase_if(leaving, [](const GameObject* root) { return root->IsKeptAcrossScenes(); });
    Shared<SceneGraph>().Destroy(leaving);

    // Set before the builder runs, so an `Awake` in it already reads the new name.
    catalogue.Active = scene->first;
    scene->second();
    catalogue.Loaded.Raise(scene->first);
}

PendingLoad LoadAsync(std::string_view name) {
    if (!Exists(name))
        return PendingLoad();
    Catalogue& catalogue = Shared<Catalogue>();
    catalogue.Pending = name;
    // Requests made before the same load share one flag and the last name wins: asking for A, then
    // B loads only B and completes both.
    if (!catalogue.PendingDone)
        catalogue.PendingDone = std::make_shared<bool>(false);
    return PendingLoad(catalogue.PendingDone);
}

void FinishPendingLoad() {
    Catalogue& catalogue = Shared<Catalogue>();
    // The flag is taken out first, so a `LoadAsync` made during the load starts a new request.
    if (const auto done = std::exchange(catalogue.PendingDone, nullptr)) {
        *done = true;
        Load(catalogue.Pending);
    }
}

const std::string& ActiveName() {
    return Shared<Catalogue>().Active;
}
Event<const std::string&>& OnLoaded() {
    return Shared<Catalogue>().Loaded;
}
const std::vector<GameObject*>& Roots() {
    return Shared<SceneGraph>().Roots;
}
GameObject* FindByName(std::string_view name) {
    return FindActive(Roots(), &GameObject::Name, name);
}
GameObject* FindByTag(std::string_view tag) {
    return FindActive(Roots(), &GameObject::Tag, tag);
}

} // namespace Dovi::Engine::Scenes
