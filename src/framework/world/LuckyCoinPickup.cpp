/*
 * Makes a coin glint until it is used, then pays, plays its effects, hides the coin and announces
 * its name. Interact and MarkCollected share the flag and Vanish, but only Interact pays and
 * raises the event. Sound and money are each left out when their system is absent.
 */
#include "framework/world/LuckyCoinPickup.h"

#include "framework/camera/CameraFollow.h"
#include "framework/core/AudioManager.h"
#include "framework/dialogue/DialogueManager.h"
#include "framework/systems/CurrencySystem.h"
#include "interface/effects/EmoteBubble.h"

namespace Dovi::World {

namespace {
constexpr float GlintRate = 6, GlintDepth = 0.25f;
constexpr float ShakeSeconds = 0.12f, ShakeIntensity = 0.04f;
constexpr float SparkleSeconds = 1.5f;
} // namespace

Event<const std::string&>& LuckyCoinPickup::Collected() {
    struct Announcements {
        Event<const std::string&> Collected;
    };
    return Shared<Announcements>().Collected;
}

void LuckyCoinPickup::Update() {
    // The sine swings alpha between 0.5 and 1, so the coin never fades out fully.
    if (!_isCollected && _spriteRenderer)
        _spriteRenderer->Tint.A = 1 - GlintDepth + GlintDepth * float(std::sin(GlintRate * Time::Now()));
}

void LuckyCoinPickup::Interact() {
    // Tests and sets the flag in one step, before any effect, so a repeated call cannot pay twice.
    if (std::exchange(_isCollected, true))
        return;
    if (auto* audio = Core::AudioManager::Instance())
        audio->PlayCoin();
    if (auto* currency = Systems::CurrencySystem::Instance())
        currency->AddMoney(_rewardAmount);
    Core::CameraFollow::TriggerShake(ShakeSeconds, ShakeIntensity);
    UI::EmoteBubble::ShowOn(&Owner(), UI::EmoteType::Sparkle, SparkleSeconds);
    Dialogue::DialogueManager::TryStart(_rewardDialogue);
    Vanish();
    Collected().Raise(Name());
}

void LuckyCoinPickup::MarkCollected() {
    _isCollected = true;
    // Fetched here as well, so that hiding the coin does not depend on Awake having run.
    _spriteRenderer = Owner().GetComponent<SpriteRenderer>();
    Vanish();
}

// The object itself stays active, for the sparkle over it.
void LuckyCoinPickup::Vanish() {
    if (_spriteRenderer)
        _spriteRenderer->SetEnabled(false);
    if (auto* collider = Owner().GetComponentInChildren<Collider>())
        collider->SetEnabled(false);
}

} // namespace Dovi::World
