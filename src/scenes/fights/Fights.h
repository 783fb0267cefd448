#pragma once

#include "encounters/ICampaignEncounter.h"
#include "encounters/rules/ActionEncounterDefinition.h"
#include "encounters/rules/BattleEncounterDefinition.h"
#include "engine/Engine.h"

namespace Dovi::Authored {

/// Chapter 2's battle of answers.
Battle::BattleEncounterDefinition DanaKilat();

/// The boss of chapter 3, 4 or 5; any other chapter has an invalid one.
Battle::ActionEncounterDefinition ArenaBoss(int chapter);

/// Puts the chapter's fight on `host` and begins it. `pause` is what its pause button does.
Battle::ICampaignEncounter& StartFight(int chapter, GameObject& host, std::function<void()> pause);

} // namespace Dovi::Authored
