/*
 * Times the step sounds of a walk or sprint, and plays a bump for a hard enough collision once the
 * cooldown has passed.
 */
#include "framework/player/Footsteps.h"

#include "framework/core/AudioManager.h"

namespace Dovi::Player {

namespace {

struct Gait {
    float Interval, Volume;
};

constexpr Gait Walk{.Interval = 0.34f, .Volume = 0.42f};
constexpr Gait Sprint{.Interval = 0.22f, .Volume = 0.62f};
constexpr float StepPitchVariance = 0.08f;

constexpr float BumpCooldown = 0.35f, BumpVolume = 0.65f;
constexpr float LeastBumpSpeedSquared = 3.5f;

} // namespace

void Footsteps::Update(bool moving, bool sprinting) {
    // Standing still rewinds the timer, so nothing sounds and the first step follows 0.06 seconds
    // after setting off instead of a whole interval.
    _footstepTimer = moving ? _footstepTimer - Time::Delta() : FirstStepDelay;
    if (_footstepTimer > 0)
        return;
    const Gait& gait = sprinting ? Sprint : Walk;
    _footstepTimer = gait.Interval;
    if (auto* audio = Core::AudioManager::Instance())
        audio->PlayFootstep(StepPitchVariance, gait.Volume);
}

void Footsteps::Bump(const Collision& collision) {
    // The speed is compared squared: 3.5 means about 1.87 units per second.
    if (Time::Now() - _lastBumpTime <= BumpCooldown || SqrLength(collision.RelativeVelocity) <= LeastBumpSpeedSquared)
        return;
    _lastBumpTime = Time::Now();
    if (auto* audio = Core::AudioManager::Instance())
        audio->PlayBump(BumpVolume);
}

} // namespace Dovi::Player
