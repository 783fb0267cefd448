#pragma once

#include "framework/dialogue/DialogueData.h"
#include "framework/player/IInteractable.h"
#include "interface/effects/EmoteBubble.h"

namespace Dovi::Characters {

struct NpcSettings {
    Dialogue::CharacterData* Data = nullptr;
    Dialogue::DialogueRef DefaultDialogue;

    /// Counter-clockwise from facing down. With fewer than eight, the character never turns.
    std::vector<Sprite> RotationSprites;
    bool EnableIdleLookAround = true;
    UI::EmoteType InteractionEmote = UI::EmoteType::Exclamation;
};

/// A character who turns to the player to talk, and glances about when left alone. Add it after the object's sprite
/// and animator.
class NPCController : public Component, public IInteractable {
public:
    explicit NPCController(NpcSettings settings = {}) : _settings(std::move(settings)) {}

    Dialogue::CharacterData* Data() const { return _settings.Data; }

    void Interact() override;
    GameObject* TalkAnchor() override { return &Owner(); }

    void StartDialogue();
    void FaceDirection(Vec2 direction);
    void SetRotationSprites(std::vector<Sprite> sprites) { _settings.RotationSprites = std::move(sprites); }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    bool CanTurn() const;
    void ResumeAnimation();
    void HandleDialogueEnded();
    Routine TurnBack();
    Routine LookAround();

    NpcSettings _settings;
    Handle<SpriteRenderer> _spriteRenderer;
    Handle<Animator> _animator;
    Sprite _defaultSprite;
    RoutineHandle _idleRoutine, _resetFacingRoutine;
    Subscription _dialogueEnd;
    bool _isInteracting = false;
};

} // namespace Dovi::Characters
