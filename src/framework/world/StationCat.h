#pragma once

#include "framework/dialogue/DialogueData.h"
#include "framework/player/IInteractable.h"

namespace Dovi::World {

/// A cat that likes being petted, though not more than once a second.
class StationCat : public Component, public Characters::IInteractable {
public:
    explicit StationCat(Dialogue::DialogueRef catDialogue = nullptr) : _catDialogue(std::move(catDialogue)) {}

    void Interact() override;
    bool Responds() const override;

private:
    void Awake() override;
    Routine Squash();

    Dialogue::DialogueRef _catDialogue;
    double _lastPetTime = 0;
};

} // namespace Dovi::World
