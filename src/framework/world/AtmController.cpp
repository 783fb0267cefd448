/*
 * Shows the scene's ATM panel to the player that Find returns, or logs a warning when there is no
 * panel.
 */
#include "framework/world/AtmController.h"

#include "framework/player/PlayerController.h"
#include "interface/panels/AtmUI.h"

namespace Dovi::World {

void AtmController::Interact() {
    if (UI::AtmUI* panel = UI::AtmUI::Instance())
        panel->Show(Player::PlayerController::Find());
    else
        Log::Warning("[Dovi] AtmUI.Instance tidak ditemukan di scene.");
}

} // namespace Dovi::World
