/*
 * Turns a character towards the player who talks to it, starts its dialogue and lets it glance
 * about in between. `Interact` raises a flag that stays up until a delayed turn back after the
 * dialogue's end, and the idle loop, which runs all the while, checks that flag before it touches
 * the pose. A turn shows a still sprite with the animator switched off, so each one relies on a
 * later `ResumeAnimation` to release it.
 */
#include "framework/characters/NPCController.h"

#include "framework/core/AudioManager.h"
#include "framework/dialogue/DialogueManager.h"
#include "framework/floor/BlobShadow.h"
#include "framework/floor/YSortOrder.h"

namespace Dovi::Characters {

using Dialogue::DialogueManager;

namespace {

constexpr int Rotations = 8;
constexpr float TurnBackDelay = 1.8f;
constexpr float ShortestRest = 6, LongestRest = 12;
constexpr float ShortestGlance = 1.2f, LongestGlance = 2;

// Index 0 faces down and the count runs counter-clockwise in eighths of a turn, rounded to the
// nearest. Right, (1, 0), is 0.25 turns from south, so 0.25 * 8 + 0.5 floors to 2. For (-1, -1)
// the sum is -0.5, which floors to -1; adding `Rotations` before the remainder makes that 7. A
// direction of almost no length has no angle to use and counts as facing down.
std::size_t RotationIndex(Vec2 direction) {
    constexpr float LeastLengthSquared = 0.001f;
    if (SqrLength(direction) < LeastLengthSquared)
        return 0;
    const float turnsFromSouth = std::atan2(direction.y, direction.x) / (2 * Pi) + 0.25f;
    return std::size_t(int(std::floor(turnsFromSouth * Rotations + 0.5f)) + Rotations) % Rotations;
}

} // namespace

void NPCController::Awake() {
    GameObject& self = Owner();
    _spriteRenderer = self.GetComponent<SpriteRenderer>();
    // Kept for a character without an animator, whose picture `ResumeAnimation` has to put back
    // itself.
    if (_spriteRenderer)
        _defaultSprite = _spriteRenderer->Picture;
    _animator = self.GetComponent<Animator>();
    if (_animator && Data() && Data()->AnimatorController)
        _animator->Controller = Data()->AnimatorController;

    self.GetOrAddComponent<World::YSortOrder>();
    World::BlobShadow::Ensure(self);
    self.GetOrAddComponent<UI::EmoteBubble>();
}

void NPCController::OnEnable() {
    if (_settings.EnableIdleLookAround)
        _idleRoutine = StartRoutine(LookAround());
}

void NPCController::OnDisable() {
    _idleRoutine.Stop();
    _resetFacingRoutine.Stop();
    _dialogueEnd.Reset();

    // Nothing is left that would release the pose later.
    _isInteracting = false;
    ResumeAnimation();
}

void NPCController::Interact() {
    _isInteracting = true;
    // A turn back still waiting from the last talk would otherwise clear the flag and release the
    // pose in the middle of this one.
    _resetFacingRoutine.Stop();
    if (auto* audio = Core::AudioManager::Instance())
        audio->PlayInteract();
    UI::EmoteBubble::ShowOn(&Owner(), _settings.InteractionEmote);
    if (const GameObject* player = Scenes::FindByTag(Player::PlayerTag))
        FaceDirection(Normalized(player->Position() - Owner().Position()));
    if (DialogueManager* manager = DialogueManager::Instance())
        _dialogueEnd = manager->OnDialogueEnded.Subscribe([this] { HandleDialogueEnded(); });
    StartDialogue();
}

void NPCController::StartDialogue() {
    if (!_settings.DefaultDialogue)
        Log::Warning("NPC '" + Owner().Name + "' tidak punya DialogueData yang di-assign.");
    else if (!DialogueManager::TryStart(_settings.DefaultDialogue, Data()))
        Log::Warning("DialogueManager.Instance tidak ditemukan di scene.");
}

bool NPCController::CanTurn() const {
    return _spriteRenderer && _settings.RotationSprites.size() >= Rotations;
}

void NPCController::FaceDirection(Vec2 direction) {
    const Sprite turned = CanTurn() ? _settings.RotationSprites[RotationIndex(direction)] : Sprite();
    if (!turned)
        return;
    // The animator has to be off while the still sprite shows, since it supplies the picture
    // whenever it runs.
    if (_animator)
        _animator->SetEnabled(false);
    _spriteRenderer->Picture = turned;
}

void NPCController::ResumeAnimation() {
    if (_animator)
        _animator->SetEnabled(true);
    else if (_spriteRenderer)
        _spriteRenderer->Picture = _defaultSprite;
}

void NPCController::HandleDialogueEnded() {
    // The manager raises this event for whichever dialogue ends, so one end is enough; staying
    // subscribed would make this character react to other conversations.
    _dialogueEnd.Reset();
    _resetFacingRoutine = StartRoutine(TurnBack());
}

Routine NPCController::TurnBack() {
    co_await Seconds(TurnBackDelay);
    _isInteracting = false;
    ResumeAnimation();
}

Routine NPCController::LookAround() {
    while (true) {
        co_await Seconds(Random::Range(ShortestRest, LongestRest));
        if (_isInteracting || DialogueManager::AnyActive() || !CanTurn())
            continue;
        // Down and to one side, which picks rotation 1 or 7.
        FaceDirection({Random::Value() > 0.5f ? 1 : -1, -1});
        co_await Seconds(Random::Range(ShortestGlance, LongestGlance));
        // A talk may have begun during the glance. The pose then belongs to it, and `TurnBack`
        // releases it.
        if (!_isInteracting)
            ResumeAnimation();
    }
}

} // namespace Dovi::Characters
