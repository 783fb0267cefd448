/*
 * Holds the timing and damage rules of the fight, without any positions or drawing. TryAttack and
 * TryDodge start an action if it is allowed, Tick moves every timer on, and HitBoss and HurtPlayer
 * apply a blow and return whether it landed. An age of Idle means that the action is not running.
 */
#include "encounters/rules/ActionCombatSession.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Dovi::Battle {
namespace {

// As shares of a swing.
constexpr float ActiveFrom = 0.27f, ActiveUntil = 0.58f;
constexpr float ImmunityAfterHit = 0.65f;

} // namespace

ActionCombatSession::ActionCombatSession(int bossHP, float attack, float dodge, float recovery, float invulnerability)
    : AttackDuration(attack), DodgeDuration(dodge), DodgeRecovery(recovery), DodgeInvulnerability(invulnerability),
      _bossMaxHP(bossHP) {
    if (!Accepts(bossHP, attack, dodge, recovery, invulnerability))
        throw std::out_of_range("Health and timings must be positive, and a dodge no shorter than its protection.");
    Reset();
}

bool ActionCombatSession::Positive(float value) {
    // NaN and infinity fail as well, which also keeps them out of Tick.
    return std::isfinite(value) && value > 0;
}

bool ActionCombatSession::Accepts(int bossHP, float attack, float dodge, float recovery, float invulnerability) {
    return bossHP > 0 && Positive(attack) && Positive(dodge) && Positive(recovery) && Positive(invulnerability) &&
           invulnerability <= dodge;
}

bool ActionCombatSession::AttackActive() const {
    // The start is included and the end is not: a swing of 0.5 s can hit from 0.135 s up to 0.29
    // s.
    return _attackAge >= ActiveFrom * AttackDuration && _attackAge < ActiveUntil * AttackDuration;
}

void ActionCombatSession::Reset() {
    _playerHP = PlayerMaxHP;
    _bossHP = _bossMaxHP;
    _attackAge = _dodgeAge = Idle;
    _dodgeCooldown = _immunity = _comboTimer = 0;
    _combo = _bestCombo = 0;
    _lastBlockedByDodge = false;
    _hitTargets.clear();
}

void ActionCombatSession::Tick(float dt) {
    if (Finished() || !Positive(dt))
        return;
    // An age that would reach its duration becomes Idle: at 0.45 of 0.5, a step of 0.1 ends the
    // action.
    const auto aged = [dt](float age, float duration) { return age >= 0 && age + dt < duration ? age + dt : Idle; };
    _attackAge = aged(_attackAge, AttackDuration);
    _dodgeAge = aged(_dodgeAge, DodgeDuration);
    for (float* left : {&_dodgeCooldown, &_immunity, &_comboTimer})
        *left = std::max(0.f, *left - dt);
    if (_comboTimer == 0)
        _combo = 0;
}

bool ActionCombatSession::TryAttack() {
    if (!CanAttack())
        return false;
    _attackAge = 0;
    // Forgetting the targets lets the new swing hit them again; within one swing HitBoss accepts
    // each target once.
    _hitTargets.clear();
    return true;
}

bool ActionCombatSession::TryDodge() {
    if (!CanDodge())
        return false;
    _dodgeCooldown = DodgeRecovery;
    // A dodge cuts off a swing in progress, so it can no longer hit.
    _attackAge = Idle;
    _dodgeAge = 0;
    return true;
}

bool ActionCombatSession::HitBoss(int target, int damage) {
    if (Finished() || damage <= 0 || !AttackActive() || std::count(_hitTargets.begin(), _hitTargets.end(), target) > 0)
        return false;
    _hitTargets.push_back(target);
    // Takes no more than is left, so health stops at zero: 10 damage against 3 health removes 3.
    _bossHP -= std::min(damage, _bossHP);
    _bestCombo = std::max(_bestCombo, ++_combo);
    _comboTimer = ComboWindow;
    return true;
}

bool ActionCombatSession::HurtPlayer(int damage) {
    const bool threatens = !Finished() && damage > 0;
    // Set for every blow, and judged before the immunity, so a dodge is credited even when the
    // immunity would have stopped the blow too.
    _lastBlockedByDodge = threatens && Dodging() && _dodgeAge < DodgeInvulnerability;
    if (!threatens || _lastBlockedByDodge || _immunity > 0)
        return false;
    _playerHP -= std::min(damage, _playerHP);
    // A blow that lands also breaks off the player's swing and ends the combo.
    _attackAge = Idle;
    _immunity = ImmunityAfterHit;
    _combo = 0;
    _comboTimer = 0;
    return true;
}

} // namespace Dovi::Battle
