#pragma once

#include "engine/graphics/Sprite.h"

#include <optional>
#include <string>
#include <vector>

namespace Dovi::Battle {

struct BattleResponse {
    std::string Text;
    bool Correct = false;
    std::string Explanation;
};

/// One offer of the monster's, with three responses of which one is right.
struct BattleStage {
    std::string Skill, Offer;
    std::vector<BattleResponse> Responses;
};

/// A battle of answers.
struct BattleEncounterDefinition {
    std::string EnemyName = "Monster Dana Kilat";
    Engine::Sprite DoviSprite, EnemySprite;
    int PlayerMaxHP = 100, EnemyMaxHP = 100;

    /// Of every answer: to the monster when it is right, else to the player.
    int Damage = 34;
    std::string ReferenceTitle = "Fatwa MUI No. 1 Tahun 2004 tentang Bunga";
    std::string ReferenceUrl = "https://mui.or.id/";
    std::vector<BattleStage> Stages;

    /// The first thing that keeps it from being fought.
    std::optional<std::string> ValidationError(bool requireVisuals) const;
};

} // namespace Dovi::Battle
