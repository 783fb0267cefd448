/*
 * Hands a dialogue and its speaker to DialogueManager::TryStart from Start; the outcome is not
 * looked at, and nothing tries again.
 */
#pragma once

#include "framework/dialogue/DialogueManager.h"

namespace Dovi::World {

/// Plays a dialogue as its scene starts.
class OpeningMonologueTrigger : public Component {
public:
    OpeningMonologueTrigger(Dialogue::DialogueRef dialogue, Dialogue::CharacterData* speakerData)
        : _dialogue(std::move(dialogue)), _speakerData(speakerData) {}

private:
    void Start() override { Dialogue::DialogueManager::TryStart(_dialogue, _speakerData); }

    Dialogue::DialogueRef _dialogue;
    // Not owned, so the data must still exist when Start runs.
    Dialogue::CharacterData* _speakerData;
};

} // namespace Dovi::World
