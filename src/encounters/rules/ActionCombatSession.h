#pragma once

#include <vector>

namespace Dovi::Battle {

/// Health, the swing, the dodge and their timers. It knows nothing of where anyone stands.
class ActionCombatSession {
public:
    static constexpr int PlayerMaxHP = 100;
    static constexpr float ComboWindow = 2.5f;

    /// Throws std::out_of_range for what `Accepts` refuses.
    ActionCombatSession(int bossHP, float attack, float dodge, float recovery, float invulnerability);

    static bool Accepts(int bossHP, float attack, float dodge, float recovery, float invulnerability);

    const float AttackDuration, DodgeDuration, DodgeRecovery, DodgeInvulnerability;

    int PlayerHP() const { return _playerHP; }
    int BossHP() const { return _bossHP; }

    /// Seconds since it began; -1 while there is none.
    float AttackAge() const { return _attackAge; }
    float DodgeAge() const { return _dodgeAge; }

    /// Seconds left.
    float DodgeCooldown() const { return _dodgeCooldown; }
    float Immunity() const { return _immunity; }

    int Combo() const { return _combo; }
    int BestCombo() const { return _bestCombo; }
    bool LastBlockedByDodge() const { return _lastBlockedByDodge; }

    bool Finished() const { return _playerHP == 0 || _bossHP == 0; }
    bool Attacking() const { return _attackAge >= 0; }
    bool Dodging() const { return _dodgeAge >= 0; }

    /// Whether a swing, or a dodge, could begin now.
    bool CanAttack() const { return !Finished() && !Attacking() && !Dodging(); }
    bool CanDodge() const { return !Finished() && !Dodging() && _dodgeCooldown <= 0; }

    /// The part of a swing that can land.
    bool AttackActive() const;

    void Reset();
    void Tick(float dt);
    bool TryAttack();
    bool TryDodge();
    void RefundDodge() { _dodgeCooldown = 0; }

    /// A swing lands once on each target.
    bool HitBoss(int target, int damage);
    bool HurtPlayer(int damage);

private:
    static constexpr float Idle = -1;

    static bool Positive(float value);

    int _bossMaxHP;
    int _playerHP = PlayerMaxHP, _bossHP = 0;
    float _attackAge = Idle, _dodgeAge = Idle;
    float _dodgeCooldown = 0, _immunity = 0, _comboTimer = 0;
    int _combo = 0, _bestCombo = 0;
    bool _lastBlockedByDodge = false;
    std::vector<int> _hitTargets;
};

} // namespace Dovi::Battle
