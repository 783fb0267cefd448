/*
 * Passes scene loads on to the engine, either directly or as a routine that ends once the load is
 * done, from an object that outlives scene changes.
 */
#pragma once

#include "framework/core/Singleton.h"

namespace Dovi::Core {

/// Plain scene loads, with no fade, for scene scripts.
class SceneLoader : public Singleton<SceneLoader> {
public:
    void LoadScene(std::string sceneName) { Scenes::Load(sceneName); }
    RoutineHandle LoadSceneAsync(std::string sceneName) { return StartRoutine(AwaitLoad(std::move(sceneName))); }
    void ReloadCurrentScene() { LoadScene(Scenes::ActiveName()); }

private:
    void Awake() override { ClaimPersistent(); }

    static Routine AwaitLoad(std::string sceneName) {
        const Scenes::PendingLoad load = Scenes::LoadAsync(sceneName);
        // A load that tests false ends the routine at once, with no frame waited.
        while (load && !load.IsDone())
            co_await NextFrame();
    }
};

} // namespace Dovi::Core
