/*
 * Runs two routines on one sprite: an endless idle glance that flips the body, and a timed
 * reaction that faces the player, may swap in a pose and may show an emote. A glance does nothing
 * while a reaction runs, so it can't undo the turn. The reaction's end and OnDisable both go
 * through Restore, which brings back the idle picture and the animator.
 */
#include "adventure/points/AdventureNpcReaction.h"

#include "framework/core/Accessibility.h"
#include "framework/floor/YSortOrder.h"
#include "framework/player/PlayerController.h"

namespace Dovi::Adventure {
namespace {

constexpr int EmoteOrder = World::YSortOrder::PromptOrderBase + 110;

float OrOne(float length) {
    return length < 0.0001f ? 1 : length;
}

} // namespace

void AdventureNpcReaction::Awake() {
    if (!Body)
        Body = Owner().GetComponentInChildren<SpriteRenderer>();
    _animator = Owner().GetComponent<Animator>();
    if (Body)
        _idleSprite = Body->Picture;
}

void AdventureNpcReaction::OnEnable() {
    if (!Core::Accessibility::ReducedMotion())
        _idle = StartRoutine(LookAround());
}

void AdventureNpcReaction::OnDisable() {
    _idle.Stop();
    _reaction.Stop();
    Restore();
}

void AdventureNpcReaction::React() {
    // Filled just once, so a reaction started while the pose is showing doesn't record that pose
    // as the idle picture.
    if (Body && !_idleSprite)
        _idleSprite = Body->Picture;
    // Stopping skips the old routine's Restore, so its pose and emote stay up until the new one
    // ends.
    _reaction.Stop();
    _reaction = StartRoutine(Reacting());
}

Routine AdventureNpcReaction::Reacting() {
    if (const GameObject* player = Scenes::FindByTag(Player::PlayerTag); Body && player)
        Body->FlipX = player->Position().x < Owner().Position().x;
    if (Body && ReactionPose) {
        if (_animator)
            _animator->SetEnabled(false);
        Body->Picture = ReactionPose;
    }
    if (EmoteSprite)
        ShowEmote();
    co_await Seconds(Duration);
    Restore();
}

Routine AdventureNpcReaction::LookAround() {
    for (;;) {
        co_await Seconds(Random::Range(7, 12));
        Glance();
        co_await Seconds(Random::Range(0.6f, 1.1f));
        Glance();
    }
}

void AdventureNpcReaction::Glance() {
    if (Body && !_reaction.IsRunning())
        Body->FlipX = !Body->FlipX;
}

void AdventureNpcReaction::ShowEmote() {
    if (!_emote) {
        _emote = Owner().AddChild("Sprite emote").AddComponent<SpriteRenderer>(Sprite(), EmoteOrder);
        _emote->Lit = false;
    }
    const float scale = OrOne(std::abs(Owner().WorldScale().y));
    const float top = Body && Body->Picture ? Body->Picture.Bounds().Max.y : 1;
    _emote->Picture = EmoteSprite;
    // Dividing by the owner's scale keeps the emote's height in the world fixed: a sprite 0.84
    // high under scale 2 gets 0.42 / 0.84 / 2 = 0.25.
    _emote->Owner().SetLocalScale(EmoteHeight / OrOne(EmoteSprite.Bounds().Height()) / scale);
    _emote->Owner().SetLocalPosition({0, top + EmoteGap / scale});
    _emote->SetEnabled(true);
}

void AdventureNpcReaction::Restore() {
    if (_emote)
        _emote->SetEnabled(false);
    if (Body && _idleSprite)
        Body->Picture = _idleSprite;
    if (_animator)
        _animator->SetEnabled(true);
}

} // namespace Dovi::Adventure
