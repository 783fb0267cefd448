/*
 * Plays a battle of answers by alternating between Choose, which deals the damage, and Continue,
 * which decides what the feedback leads to. The definition is validated before the first Reset,
 * and the later steps rely on that.
 */
#include "encounters/rules/BattleSession.h"

#include <stdexcept>

namespace Dovi::Battle {

BattleSession::BattleSession(BattleEncounterDefinition definition) : _definition(std::move(definition)) {
    if (const auto error = _definition.ValidationError(false))
        throw std::invalid_argument(*error);
    Reset();
}

void BattleSession::Reset() {
    _lastResponse.reset();
    _playerHP = _definition.PlayerMaxHP;
    _enemyHP = _definition.EnemyMaxHP;
    _stageIndex = 0;
    _rejected.clear();
    _phase = BattlePhase::Choosing;
}

bool BattleSession::CanChoose(int index) const {
    return _phase == BattlePhase::Choosing && index >= 0 && index < int(Stage().Responses.size()) &&
           !_rejected.contains(index);
}

bool BattleSession::Choose(int index) {
    if (!CanChoose(index))
        return false;
    // This is a copy, so the feedback stays readable after the stage moves on.
    _lastResponse = Stage().Responses[std::size_t(index)];
    int& hurt = _lastResponse->Correct ? _enemyHP : _playerHP;
    hurt = std::max(0, hurt - _definition.Damage);
    if (!_lastResponse->Correct)
        _rejected.insert(index);
    _phase = BattlePhase::Feedback;
    return true;
}

bool BattleSession::Continue() {
    if (_phase != BattlePhase::Feedback)
        return false;
    _phase = _playerHP == 0 ? BattlePhase::Lost : _enemyHP == 0 ? BattlePhase::Won : BattlePhase::Choosing;
    // A wrong answer keeps the stage and its struck-out responses. The index cannot pass the last
    // stage, because validation makes the right answer there bring the monster to 0, which ends
    // the battle.
    if (_phase == BattlePhase::Choosing && _lastResponse->Correct) {
        ++_stageIndex;
        _rejected.clear();
    }
    return true;
}

} // namespace Dovi::Battle
