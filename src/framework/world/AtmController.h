#pragma once

#include "framework/player/IInteractable.h"

namespace Dovi::World {

/// Opens the scene's ATM panel.
class AtmController : public Component, public Characters::IInteractable {
public:
    void Interact() override;
};

} // namespace Dovi::World
