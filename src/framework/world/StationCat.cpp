/*
 * Answers a petting with a meow, a heart, a short squash and, if no dialogue is running, the cat's
 * own. Awake makes sure that the object has its bubble and sorting components.
 */
#include "framework/world/StationCat.h"

#include "framework/core/AudioManager.h"
#include "framework/dialogue/DialogueManager.h"
#include "framework/floor/YSortOrder.h"
#include "interface/effects/EmoteBubble.h"

namespace Dovi::World {

namespace {
// Keep it longer than SquashSeconds: a squash begun during another would take the deformed scale
// for its rest.
constexpr float PetCooldown = 1;
constexpr float HeartSeconds = 1.8f;
constexpr float SquashSeconds = 0.16f;
const Vec2 Squashed{1.12f, 0.88f};
} // namespace

void StationCat::Awake() {
    Owner().GetOrAddComponent<UI::EmoteBubble>();
    Owner().GetOrAddComponent<YSortOrder>();
}

bool StationCat::Responds() const {
    return Time::Now() - _lastPetTime >= PetCooldown;
}

void StationCat::Interact() {
    if (!Responds())
        return;
    _lastPetTime = Time::Now();
    if (auto* audio = Core::AudioManager::Instance())
        audio->PlayCatMeow();
    UI::EmoteBubble::ShowOn(&Owner(), UI::EmoteType::Heart, HeartSeconds);
    StartRoutine(Squash());
    if (!Dialogue::DialogueManager::AnyActive())
        Dialogue::DialogueManager::TryStart(_catDialogue);
}

Routine StationCat::Squash() {
    const Vec2 rest = Owner().LocalScale();
    // The sine rises from 0 to 1 and falls back, so halfway the cat is 1.12 times as wide and 0.88
    // times as high.
    const auto squash = [&](float t) { Owner().SetLocalScale(Lerp(rest, rest * Squashed, std::sin(Pi * t))); };
    co_await Tween(SquashSeconds, squash);
    Owner().SetLocalScale(rest);
}

} // namespace Dovi::World
