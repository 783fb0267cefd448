#pragma once

#include "encounters/rules/ActionCombatSession.h"
#include "encounters/rules/ActionEncounterDefinition.h"

namespace Dovi::Battle {

enum class BossPhase { Anticipation, Active, Recovery };

/// The arena's floor: where the player stands and faces, and the square that the boss marks, strikes and rests from.
class ArenaFight {
public:
    // In arena units, from its middle.
    static constexpr Vec2 ArenaHalfSize{4, 2}, BossPosition{2, 0};
    static constexpr float AttackRange = 1.4f;

    /// Half the side of the marked square.
    static constexpr float DangerRadius = 1.05f;

    struct Blows {
        bool OnBoss = false, OnPlayer = false;
    };

    explicit ArenaFight(ActionEncounterDefinition definition);

    const ActionEncounterDefinition& Definition() const { return _definition; }
    const ActionCombatSession& Session() const { return _session; }
    BossPhase Phase() const { return _phase; }

    /// From 0 to 1.
    float PhaseProgress() const { return Clamp01(_phaseAge / PhaseDuration()); }
    Vec2 PlayerPosition() const { return _playerPosition; }
    Vec2 DangerPosition() const { return _dangerPosition; }
    Vec2 Facing() const { return _facing; }
    bool IsWalking() const { return _walking; }
    bool IsInDanger() const;

    void ResetArena();
    bool TryAttack() { return _session.TryAttack(); }

    /// With no direction to speak of, it goes the way the player faces.
    bool TryDodge(Vec2 direction);
    Blows Step(float dt, Vec2 direction);

private:
    void Move(float dt, Vec2 direction);
    void AdvanceBoss(float dt);
    float PhaseDuration() const;
    bool ReachesBoss() const;

    ActionEncounterDefinition _definition;
    ActionCombatSession _session;
    BossPhase _phase = BossPhase::Anticipation;
    float _phaseAge = 0;
    Vec2 _playerPosition{0}, _dangerPosition{0}, _facing{0}, _dodgeDirection{0};
    bool _walking = false;
};

} // namespace Dovi::Battle
