/*
 * Finds the best interactable near the player and drives what depends on it: the prompt, the talk
 * bubble and the use itself. Scan searches on a timer, while HandleClick and
 * TryInteractWithNearestNPC search afresh, so they act on the present stance and not on the last
 * scan. These three store their result through Retarget; OffersTarget runs the same search but
 * leaves the stored target alone.
 */
#include "framework/player/InteractionTargeting.h"

#include "framework/player/InteractableCache.h"
#include "interface/effects/InteractionPromptFX.h"
#include "interface/effects/SpeechBubbleFX.h"

#include <array>

namespace Dovi::Player {

using Characters::IInteractable;

namespace {

constexpr std::size_t MostCandidates = 16;
constexpr float ScanInterval = 0.08f;
constexpr float PromptGap = 0.12f, HeightWithoutSprite = 1;
constexpr float SameDistanceShare = 1e-6f;

std::string HierarchyPath(const GameObject& object) {
    // The sibling index tells apart siblings of the same name, such as "Door:0" and "Door:1".
    const std::string own = object.Name + ":" + std::to_string(object.SiblingIndex());
    return object.Parent() ? HierarchyPath(*object.Parent()) + "/" + own : own;
}

struct Candidate {
    Collider* Found;
    int Priority;
    bool InFront;
    float Distance;

    static Candidate Of(Collider& collider, const Stance& stance) {
        const auto* priority = collider.Owner().GetComponentInParents<Characters::InteractionPriority>();
        const Vec2 toward = collider.ClosestPoint(stance.Position) - stance.Position;
        // A target exactly to the side has a dot product of 0 and still counts as in front.
        return {&collider, priority ? priority->Priority() : 0, glm::dot(stance.Facing, Normalized(toward)) >= 0,
                Length(toward)};
    }

    // Compares priority, then side, then distance, each only when the one before is equal.
    // Priority 1 behind the player at 1.1 beats priority 0 in front at 0.2.
    bool Beats(const Candidate& other) const {
        if (Priority != other.Priority)
            return Priority > other.Priority;
        if (InFront != other.InFront)
            return InFront;
        // The margin grows with the distance. Two targets at distance 0 also tie, since 0 > 0 is
        // false, and go on to the path.
        if (std::abs(Distance - other.Distance) > SameDistanceShare * std::max(Distance, other.Distance))
            return Distance < other.Distance;

        // A tie must not depend on the order in which physics reports them.
        return HierarchyPath(Found->Owner()) < HierarchyPath(other.Found->Owner());
    }
};

float HeadHeight(const GameObject& player) {
    const auto* renderer = player.GetComponent<SpriteRenderer>();
    return renderer && renderer->Picture ? renderer->Picture.Bounds().Max.y : HeightWithoutSprite;
}

} // namespace

IInteractable* InteractionTargeting::GetInteractable(Collider* collider) {
    return collider ? Shared<InteractableCache>().Find(*collider) : nullptr;
}

void InteractionTargeting::Scan(const Stance& stance) {
    _promptScanTimer -= Time::Delta();
    if (_promptScanTimer > 0)
        return;
    _promptScanTimer = ScanInterval;

    IInteractable* target = Retarget(stance);
    // A blocked stance gives no target, so the next due scan also hides the prompt and removes the
    // bubble.
    ShowPrompt(target != nullptr);
    SetTalkAnchor(target ? target->TalkAnchor() : nullptr);
}

void InteractionTargeting::HandleClick(const Stance& stance) {
    const Camera* camera = Camera::Main();
    // While the stance is blocked, or without a camera, the click is not even asked for.
    const std::optional<Vec2> click = camera && !stance.Blocked ? Input::TakeWorldClick() : std::nullopt;
    if (!click)
        return;
    IInteractable* target = Retarget(stance);
    // Retarget has just set _target, and a target is found only for a collider that exists, so it
    // can be dereferenced here. The click must hit that very collider; being in reach is not
    // enough.
    if (target && _target->Contains(camera->ScreenToWorld(*click)))
        target->Interact();
}

void InteractionTargeting::TryInteractWithNearestNPC(const Stance& stance) {
    if (IInteractable* target = Retarget(stance))
        target->Interact();
}

bool InteractionTargeting::OffersTarget(const Stance& stance) const {
    const IInteractable* target = stance.Blocked ? nullptr : GetInteractable(FindNearestInteractableCollider(stance));
    return target && target->Responds();
}

IInteractable* InteractionTargeting::Retarget(const Stance& stance) {
    _target = stance.Blocked ? nullptr : FindNearestInteractableCollider(stance);
    return GetInteractable(_target.Get());
}

Collider* InteractionTargeting::FindNearestInteractableCollider(const Stance& stance) const {
    std::array<Collider*, MostCandidates> buffer;
    std::optional<Candidate> best;
    for (Collider* collider : Physics::Overlap(Shape::Circle(stance.Position, Radius), buffer, Layers)) {
        // Skipped before ranking, so that a collider without an enabled interactable cannot crowd
        // out a usable one.
        if (!GetInteractable(collider))
            continue;
        const Candidate candidate = Candidate::Of(*collider, stance);
        if (!best || candidate.Beats(*best))
            best = candidate;
    }
    return best ? best->Found : nullptr;
}

void InteractionTargeting::ShowPrompt(bool shown) {
    // Made on first need and kept; from then on it is only switched on and off.
    if (shown && !_interactPrompt)
        _interactPrompt = UI::InteractionPromptFX::Create(_player, HeadHeight(_player) + PromptGap).Owner();
    if (_interactPrompt && _interactPrompt->IsActiveSelf() != shown)
        _interactPrompt->SetActive(shown);
}

void InteractionTargeting::SetTalkAnchor(GameObject* anchor) {
    // The same anchor needs nothing while its bubble lives. If the bubble has been destroyed
    // elsewhere, this falls through and makes a new one.
    if (_talkAnchor == anchor && (!anchor || _talkBubble))
        return;
    if (_talkBubble)
        _talkBubble->Destroy();
    _talkAnchor = anchor;
    if (anchor)
        _talkBubble = UI::SpeechBubbleFX::Create(*anchor);
}

} // namespace Dovi::Player
