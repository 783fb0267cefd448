#pragma once

#include "engine/graphics/Sprite.h"

#include <optional>
#include <string>
#include <vector>

namespace Dovi::Battle {

/// One arena fight. Times are in seconds, and sounds are resource paths.
struct ActionEncounterDefinition {
    int Chapter = 2;
    std::string BossName;
    Engine::Sprite BossSprite;

    /// The boss while it warns, strikes and rests.
    std::vector<Engine::Sprite> CombatPoses;
    Color Accent{0.3f, 0.9f, 0.75f, 1};
    int BossHP = 180, PlayerDamage = 18, BossDamage = 16;
    float AttackDuration = 0.45f, DodgeDuration = 0.25f, DodgeCooldown = 0.8f, DodgeImmunity = 0.15f;
    float Anticipation = 0.9f, ActiveDuration = 0.65f, Recovery = 1.3f;
    std::string SwingSound, HitSound, DodgeSound, VictorySound, EnrageSound, PerfectDodgeSound;
    std::string ReferenceTitle, ReferenceUrl, Lesson;

    /// The first thing that keeps it from being fought.
    std::optional<std::string> ValidationError() const;
};

} // namespace Dovi::Battle
