/*
 * Declares the widget that shows a fight in progress. It keeps a reference to the fight and reads
 * it at each refresh, so the fight must outlive the widget. Its handles are filled in Awake, and
 * the other methods rely on that having run.
 */
#pragma once

#include "encounters/arena/DangerZone.h"
#include "encounters/view/Fighter.h"
#include "encounters/view/HealthBar.h"

namespace Dovi::Campaign {

/// Draws a fight on the rectangle of its object.
class ArenaView : public Widget {
public:
    struct Art {
        Sprite Player;
        std::shared_ptr<const AnimatorController> PlayerAnimations;
        Sprite Backdrop;
    };

    ArenaView(const Battle::ArenaFight& fight, Art art) : _fight(fight), _art(std::move(art)) {}

    // Needs the arena that BuildFloor makes, so it can be used only after Awake.
    RectTransform& Floor() const { return *_arena; }
    void RefreshView();
    void ShowBlows(Battle::ArenaFight::Blows blows);

private:
    void Awake() override;
    void LateUpdate() override;
    void BuildFloor();
    void BuildFigures();
    Battle::Fighter& Actor(std::string name, Sprite sprite, Vec2 position, Vec2 size);
    void FitBackdrop();
    void RefreshPlayer();
    void RefreshSwing();
    void RefreshBoss();
    void RefreshStatus();

    const Battle::ArenaFight& _fight;
    Art _art;
    Handle<RectTransform> _arena;
    Handle<Image> _backdrop, _swing;
    Handle<Battle::Fighter> _player, _boss;
    Handle<Animator> _animator;
    // The hidden renderer on which the animator plays; LateUpdate copies its picture to the
    // player's figure.
    Handle<SpriteRenderer> _animated;
    Handle<Battle::HealthBar> _playerBar, _bossBar;
    Handle<Text> _status, _telegraph;
    // Empty until Awake, because it has to be built inside the finished arena.
    DangerZone _danger;

    /// The player's and the boss's, as the status line has them.
    Vec2i _shownHealth{-1};
};

} // namespace Dovi::Campaign
