#pragma once

#include "framework/core/Singleton.h"

namespace Dovi::Core {

/// Holds the game's one global mode, through scene changes. Any state may follow any other.
class GameManager : public Singleton<GameManager> {
public:
    enum class GameState { MainMenu, Playing, Dialogue, Paused, Combat };

    GameState CurrentState() const { return _currentState; }
    void SetState(GameState newState) { _currentState = newState; }
    bool IsPlaying() const { return _currentState == GameState::Playing; }

    /// Sets the state when there is a game manager.
    static void Enter(GameState state) {
        if (GameManager* manager = Instance())
            manager->SetState(state);
    }

    /// False without a game manager.
    static bool IsIn(GameState state) {
        const GameManager* manager = Instance();
        return manager && manager->_currentState == state;
    }

private:
    void Awake() override { ClaimPersistent(); }

    GameState _currentState = GameState::MainMenu;
};

using GameState = GameManager::GameState;

} // namespace Dovi::Core
