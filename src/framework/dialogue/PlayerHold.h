#pragma once

#include "framework/core/GameManager.h"
#include "framework/player/PlayerController.h"

namespace Dovi::Dialogue {

/// What any conversation does to the game while it runs: the state is Dialogue and the player stands still.
class PlayerHold {
public:
    void Set(Component& holder, bool held) {
        Core::GameManager::Enter(held ? Core::GameState::Dialogue : Core::GameState::Playing);
        if (!_playerController)
            _playerController = Scenes::Find<Player::PlayerController>();
        if (_playerController)
            _playerController->SetMovementLocked(holder, held);
    }

private:
    Handle<Player::PlayerController> _playerController;
};

} // namespace Dovi::Dialogue
