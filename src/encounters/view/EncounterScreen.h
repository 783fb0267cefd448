#pragma once

#include "encounters/ICampaignEncounter.h"
#include "engine/Engine.h"

namespace Dovi::Battle {

/// What both fights share: a canvas that hides while paused and goes with the fight, and one result.
class EncounterScreen : public Component, public ICampaignEncounter {
public:
    /// What the pause button does.
    std::function<void()> RequestPause;

    void SetPaused(bool paused) override;
    void Cancel() override { Complete(EncounterResult::Cancelled); }

protected:
    bool IsPaused() const { return _paused; }

    /// Neither paused nor over.
    bool IsLive() const { return !_paused && !_finished; }
    void MakeLive() { _paused = _finished = false; }

    /// Replaces the canvas with one that is covered in `shade`, and returns its safe area.
    RectTransform& NewCanvas(std::string name, std::string shadeName, Color shade);
    void Complete(EncounterResult result);

private:
    void OnDestroy() override { DestroyCanvas(); }
    void DestroyCanvas();

    Handle<GameObject> _canvas;
    Handle<Button> _focusBeforePause;
    bool _paused = false, _finished = false;
};

} // namespace Dovi::Battle
