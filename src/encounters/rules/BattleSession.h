#pragma once

#include "encounters/rules/BattleEncounterDefinition.h"

#include <set>

namespace Dovi::Battle {

enum class BattlePhase { Choosing, Feedback, Won, Lost };

/// Where a battle of answers stands. A wrong response stays struck out until its stage is won.
class BattleSession {
public:
    /// Throws std::invalid_argument with the definition's validation error. Sprites are not required.
    explicit BattleSession(BattleEncounterDefinition definition);

    int PlayerHP() const { return _playerHP; }
    int EnemyHP() const { return _enemyHP; }
    int StageIndex() const { return _stageIndex; }
    BattlePhase Phase() const { return _phase; }
    const BattleStage& Stage() const { return _definition.Stages[std::size_t(_stageIndex)]; }
    const std::optional<BattleResponse>& LastResponse() const { return _lastResponse; }

    void Reset();
    bool CanChoose(int index) const;
    bool Choose(int index);

    /// Moves on from the feedback.
    bool Continue();

private:
    BattleEncounterDefinition _definition;
    std::set<int> _rejected;
    std::optional<BattleResponse> _lastResponse;
    int _playerHP = 0, _enemyHP = 0, _stageIndex = 0;
    BattlePhase _phase = BattlePhase::Choosing;
};

} // namespace Dovi::Battle
