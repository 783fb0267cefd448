/*
 * Feeds the animator a direction each update: toward a player within 1.5 units, otherwise from a
 * timed cycle of glances. The resident's number sets both speed and starting point, so that
 * neighbors don't move in step.
 */
#include "adventure/residents/ResidentGaze.h"

#include "framework/core/Accessibility.h"

namespace Dovi::Adventure {
namespace {

constexpr float NoticeDistance = 1.5f;

// Its multiples spread evenly between 0 and 1, however many there are.
constexpr float GoldenRatio = 0.618034f;

constexpr Vec2 Ahead{0, -1}, Left{-1, -1}, Right{1, -1};
constexpr Vec2 Glances[] = {Ahead, Ahead, Ahead, Left, Ahead, Ahead, Right, Right, Ahead, Ahead, Left, Right};
constexpr double GlanceSeconds = 1.6;

} // namespace

ResidentGaze::ResidentGaze(const ChapterSession& session, Animator& animator, int number)
    : _session(session), _animator(animator), _temper(std::fmod(float(number) * GoldenRatio, 1.f)) {
    animator.Speed = Lerp(0.8f, 1.2f, _temper);
}

void ResidentGaze::Update() {
    // Without a player the vector is as long as the limit or longer, so the strict comparison
    // falls through to the idle direction.
    const Vec2 toPlayer = _session.Player ? _session.PlayerPosition() - Owner().Position() : Vec2(NoticeDistance);
    const Vec2 direction = SqrLength(toPlayer) < NoticeDistance * NoticeDistance ? toPlayer : IdleDirection();
    _animator->SetFloat(_animator->Controller->DirectionX, direction.x);
    _animator->SetFloat(_animator->Controller->DirectionY, direction.y);
}

Vec2 ResidentGaze::IdleDirection() const {
    // Number 1 has temper 0.618: it starts 0.618 × 12 = 7.4 glances in, at index 7, and runs at
    // speed 1.05.
    const double glances = Time::Now() * _animator->Speed / GlanceSeconds + _temper * double(std::size(Glances));
    return Core::Accessibility::ReducedMotion() ? Ahead : Glances[std::size_t(glances) % std::size(Glances)];
}

} // namespace Dovi::Adventure
