#pragma once

#include "framework/dialogue/DialogueData.h"
#include "framework/player/IInteractable.h"

namespace Dovi::World {

/// A thing that plays its dialogue whenever it is used.
class InteractableObject : public Component, public Characters::IInteractable {
public:
    explicit InteractableObject(Dialogue::DialogueRef dialogue = nullptr,
                                Dialogue::CharacterData* speakerData = nullptr)
        : _dialogue(std::move(dialogue)), _speakerData(speakerData) {}

    void Interact() override;

private:
    Dialogue::DialogueRef _dialogue;
    Dialogue::CharacterData* _speakerData;
};

} // namespace Dovi::World
