#pragma once

#include "framework/dialogue/DialogueData.h"
#include "framework/dialogue/PlayerHold.h"

namespace Dovi::Dialogue {

/// Plays the scene's conversations, one at a time, and applies what the player's answers cost and earn.
class DialogueManager : public Core::Singleton<DialogueManager> {
public:
    /// Whether the scene has a manager and it is in a dialogue.
    static bool AnyActive() { return Instance() && Instance()->IsDialogueActive(); }

    /// Starts a dialogue if there is one and the scene has a manager; whether it did.
    static bool TryStart(const DialogueRef& dialogueData, CharacterData* speakerData = nullptr);

    /// Replaces a running dialogue, whose end is then never announced.
    void StartDialogue(DialogueRef dialogueData, CharacterData* speakerData = nullptr);

    /// A line with choices is left only by `SelectChoice`. Neither does anything while the game is paused.
    void AdvanceDialogue();
    void SelectChoice(DialogueChoice choice);

    bool IsDialogueActive() const { return _currentDialogue != nullptr; }
    const DialogueLine* CurrentLine() const;
    Sprite CurrentSpeakerPortrait() const;

    Event<> OnDialogueStarted;
    Event<const DialogueLine&> OnLineDisplayed;
    Event<const DialogueChoice&> OnChoiceSelected;

    /// Carries a sentence for the player. The line stays on show.
    Event<const std::string&> OnChoiceRejected;

    /// Raised in this order, when the manager is already free to start another dialogue.
    Event<> OnDialogueEnded;
    Event<const DialogueRef&> OnDialogueCompleted;

private:
    void Awake() override;
    bool AcceptsInput() const;
    bool Pay(int cost);
    void GoToLine(DialogueRef dialogue, int index);
    void EndDialogue();

    PlayerHold _hold;
    DialogueRef _currentDialogue;
    CharacterData* _currentSpeakerData = nullptr;
    std::size_t _currentLineIndex = 0;
};

} // namespace Dovi::Dialogue
