#pragma once

#include "encounters/arena/ArenaControls.h"
#include "encounters/arena/ArenaView.h"
#include "encounters/view/EncounterScreen.h"

namespace Dovi::Campaign {

/// The real-time fight: it feeds keys and thumbs to the arena's rules, and shows and sounds what comes of them.
class ActionEncounterController : public Battle::EncounterScreen {
public:
    std::optional<Battle::ActionEncounterDefinition> Definition;
    Sprite PlayerSprite, Backdrop;

    /// Lets the player's figure turn and walk; without one it stays `PlayerSprite`.
    std::shared_ptr<const AnimatorController> PlayerAnimations;

    /// Throws std::logic_error when the definition is missing or invalid.
    void Begin();

    /// These throw before `Begin`.
    const Battle::ArenaFight& Fight() const { return _fight.value(); }
    const Battle::ActionCombatSession& Session() const { return Fight().Session(); }

    void Attack();
    void Dodge();
    void Step(float dt, Vec2 direction);
    void Retry();
    void SetPaused(bool paused) override;

private:
    void Update() override;
    void FixedUpdate() override { Step(Time::FixedDelta, _direction); }

    bool IsFighting() const { return IsLive() && _fight && !Session().Finished(); }
    void ReadDirection();
    void BuildView();
    void ShowLoss();
    void FocusRetryOnceKeysRest();
    static void Play(const std::string& clip);

    std::optional<Battle::ArenaFight> _fight;
    Handle<RectTransform> _screen;
    Handle<ArenaView> _view;
    Handle<ArenaControls> _controls;
    Vec2 _direction{0};

    /// The retry button, until it has been given the focus.
    Handle<Button> _unfocusedRetry;
    double _keysRestAt = 0;
};

} // namespace Dovi::Campaign
