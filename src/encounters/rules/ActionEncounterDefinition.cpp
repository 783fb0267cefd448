/*
 * Checks the settings of one arena fight and returns the first complaint, or nothing when the
 * fight can be played. The tests run from the boss's identity through health, boss timing and the
 * player's timing to the reference address.
 */
#include "encounters/rules/ActionEncounterDefinition.h"

#include "base/Utf8.h"
#include "base/WebAddress.h"
#include "encounters/rules/ActionCombatSession.h"

namespace Dovi::Battle {
namespace {

constexpr int FirstChapter = 2, LastChapter = 5;
constexpr float ShortestWarning = 0.3f, ShortestPhase = 0.1f;

} // namespace

std::optional<std::string> ActionEncounterDefinition::ValidationError() const {
    if (Chapter < FirstChapter || Chapter > LastChapter || Utf8::Trim(BossName).empty() || !BossSprite)
        return "Identitas boss belum lengkap.";
    if (BossHP < 1 || PlayerDamage < 1 || BossDamage < 1)
        return "HP dan damage harus positif.";
    // Asked this way round, a time that is not a number fails too.
    if (!(Anticipation >= ShortestWarning && ActiveDuration >= ShortestPhase && Recovery >= ShortestPhase))
        return "Timing boss tidak valid.";
    // ArenaFight builds its session from these same five values, and the constructor throws for
    // what Accepts refuses, so a definition that passes here can be built.
    if (!ActionCombatSession::Accepts(BossHP, AttackDuration, DodgeDuration, DodgeCooldown, DodgeImmunity))
        return "Timing Dovi tidak valid.";
    if (!IsSecureAddress(ReferenceUrl))
        return "Rujukan HTTPS diperlukan.";
    return std::nullopt;
}

} // namespace Dovi::Battle
