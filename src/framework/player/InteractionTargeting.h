#pragma once

#include "framework/player/IInteractable.h"

namespace Dovi::Player {

/// Where the player stands and looks, and whether it may use anything now.
struct Stance {
    Vec2 Position{0}, Facing{0, -1};
    bool Blocked = false;
};

/// Picks what the player would use, shows that it can be used, and uses it.
class InteractionTargeting {
public:
    float Radius = 1.2f;
    Physics::LayerMask Layers = 1u << Characters::InteractionLayer;

    explicit InteractionTargeting(GameObject& player) : _player(player) {}

    /// The first enabled interactable on the collider's object or above it.
    static Characters::IInteractable* GetInteractable(Collider* collider);

    /// As of the last search.
    Collider* Target() const { return _target.Get(); }

    /// Looks for a target several times a second, and keeps the keycap and the talk bubble in step.
    void Scan(const Stance& stance);

    /// Uses the best target if this frame's click or tap landed on it.
    void HandleClick(const Stance& stance);
    void TryInteractWithNearestNPC(const Stance& stance);

    /// Whether `TryInteractWithNearestNPC` would use anything now: the target it would pick must answer.
    bool OffersTarget(const Stance& stance) const;
    void HideTalkBubble() { SetTalkAnchor(nullptr); }

private:
    Collider* FindNearestInteractableCollider(const Stance& stance) const;
    Characters::IInteractable* Retarget(const Stance& stance);
    void ShowPrompt(bool shown);
    void SetTalkAnchor(GameObject* anchor);

    GameObject& _player;
    Handle<Collider> _target;
    float _promptScanTimer = 0;
    Handle<GameObject> _interactPrompt, _talkAnchor, _talkBubble;
};

} // namespace Dovi::Player
