#pragma once

#include "framework/player/PlayerController.h"
#include "interface/dialogue/DialogueUI.h"

namespace Dovi::Authored {

/// The interface of a scene that is no chapter: status, objective, balance feedback, inventory, touch controls, pause
/// menu and dialogue box. Returns the pieces that make way for a conversation.
UI::DialogueHud AddSceneHud(Player::PlayerController& player);

} // namespace Dovi::Authored
