/*
 * Runs the arena fight one time step at a time: it moves the player, ages the session's timers,
 * advances the boss through its phases and reports which blows landed. Positions and the boss's
 * phase live here, while health and the swing and dodge timers belong to the session. Once the
 * session has finished, Step changes nothing until ResetArena.
 */
#include "encounters/rules/ArenaFight.h"

namespace Dovi::Battle {
namespace {

constexpr Vec2 StartPosition{-2, 0};
constexpr float MoveSpeed = 3, DodgeSpeed = 8, EdgeMargin = 0.3f;
constexpr int BossTarget = 1;

/// The cosine of the widest angle between the facing and a boss that a swing reaches.
constexpr float LeastAim = 0.2f;

// The bound is on the squared length, so a direction must be longer than 0.1 to turn the player or
// steer a dodge.
bool PointsSomewhere(Vec2 direction) {
    return SqrLength(direction) > 0.01f;
}

} // namespace

ArenaFight::ArenaFight(ActionEncounterDefinition definition)
    : _definition(std::move(definition)),
      _session(_definition.BossHP, _definition.AttackDuration, _definition.DodgeDuration, _definition.DodgeCooldown,
               _definition.DodgeImmunity) {
    ResetArena();
}

void ArenaFight::ResetArena() {
    _session.Reset();
    _phase = BossPhase::Anticipation;
    _phaseAge = 0;
    _playerPosition = _dangerPosition = StartPosition;
    _facing = {1, 0};
    _walking = false;
}

bool ArenaFight::TryDodge(Vec2 direction) {
    if (!_session.TryDodge())
        return false;
    _dodgeDirection = PointsSomewhere(direction) ? Normalized(direction) : _facing;
    return true;
}

ArenaFight::Blows ArenaFight::Step(float dt, Vec2 direction) {
    if (_session.Finished() || !std::isfinite(dt) || dt <= 0)
        return {};
    Move(dt, ClampLength(direction, 1));
    _session.Tick(dt);
    AdvanceBoss(dt);
    // Reach and danger are tested before the session is asked, so a blow is only tried where it
    // could land, and at the positions this step produced.
    return {.OnBoss = ReachesBoss() && _session.HitBoss(BossTarget, _definition.PlayerDamage),
            .OnPlayer = _phase == BossPhase::Active && IsInDanger() && _session.HurtPlayer(_definition.BossDamage)};
}

void ArenaFight::Move(float dt, Vec2 direction) {
    _walking = PointsSomewhere(direction) && !_session.Dodging();
    if (_walking)
        _facing = Normalized(direction);
    // A dodge keeps the direction it began with and ignores the stick. At the default 0.25 seconds
    // it covers about 2 units.
    const Vec2 velocity = _session.Dodging() ? _dodgeDirection * DodgeSpeed : direction * MoveSpeed;
    const Vec2 limit = ArenaHalfSize - EdgeMargin;
    _playerPosition = glm::clamp(_playerPosition + velocity * dt, -limit, limit);
}

void ArenaFight::AdvanceBoss(float dt) {
    _phaseAge += dt;
    if (_phaseAge < PhaseDuration())
        return;
    // The excess carries over: 0.95 seconds into a 0.9 second warning leaves 0.05 for the strike.
    // It must be subtracted before the phase changes, since PhaseDuration reads the phase.
    _phaseAge -= PhaseDuration();
    if (_phase == BossPhase::Recovery) {
        // The mark is set where the player stands as the rest ends, then stays put through warning
        // and strike, which leaves time to walk out.
        _dangerPosition = _playerPosition;
        _phase = BossPhase::Anticipation;
    } else {
        _phase = _phase == BossPhase::Anticipation ? BossPhase::Active : BossPhase::Recovery;
    }
}

float ArenaFight::PhaseDuration() const {
    // The order must match BossPhase, whose value is the index.
    const float durations[] = {_definition.Anticipation, _definition.ActiveDuration, _definition.Recovery};
    return durations[int(_phase)];
}

bool ArenaFight::ReachesBoss() const {
    const Vec2 toBoss = BossPosition - _playerPosition;
    return Length(toBoss) <= AttackRange && glm::dot(_facing, Normalized(toBoss)) >= LeastAim;
}

bool ArenaFight::IsInDanger() const {
    const Vec2 apart = glm::abs(_playerPosition - _dangerPosition);
    return apart.x <= DangerRadius && apart.y <= DangerRadius;
}

} // namespace Dovi::Battle
