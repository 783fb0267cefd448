#pragma once

#include "framework/dialogue/CharacterData.h"

namespace Dovi::Dialogue {

struct DialogueChoice {
    std::string ChoiceText;

    /// An index outside the dialogue ends it.
    int NextLineIndex = -1;
    int AffinityChange = 0;
    int MoneyCost = 0;
    float FinancialLogicChange = 0, ShariaComplianceChange = 0, BalanceCorrection = 0;

    /// For scene scripts that listen for this answer.
    std::string EventId;

    /// For the panel that shows what the answer did to the balance.
    std::string OutcomeText;
};

struct DialogueLine {
    std::string SpeakerName;

    /// None leaves the line to the dialogue's speaker.
    CharacterData* SpeakerData = nullptr;
    std::string Text;
    std::vector<DialogueChoice> Choices;

    /// Below 0 is the next line in the list.
    int NextLineIndex = -1;

    bool HasChoices() const { return !Choices.empty(); }
};

struct DialogueData {
    std::vector<DialogueLine> Lines;

    /// Announced on the campaign event bus after the end, unless empty.
    std::string OnCompleteEventId;
};

/// Shared, so that a dialogue stays whole while it plays and can be told apart from another with the same words.
using DialogueRef = std::shared_ptr<const DialogueData>;

inline DialogueRef MakeDialogue(std::vector<DialogueLine> lines, std::string onCompleteEventId = {}) {
    return std::make_shared<const DialogueData>(DialogueData{std::move(lines), std::move(onCompleteEventId)});
}

} // namespace Dovi::Dialogue
