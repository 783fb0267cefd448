#pragma once

#include "framework/dialogue/DialogueData.h"
#include "framework/player/IInteractable.h"

namespace Dovi::World {

/// A glinting coin that pays once and is gone.
class LuckyCoinPickup : public Component, public Characters::IInteractable {
public:
    explicit LuckyCoinPickup(Dialogue::DialogueRef rewardDialogue = nullptr, int rewardAmount = 5'000)
        : _rewardAmount(rewardAmount), _rewardDialogue(std::move(rewardDialogue)) {}

    /// Raised with the coin's name by any coin of any scene, so that the saved game can keep it as taken.
    static Event<const std::string&>& Collected();

    const std::string& Name() const { return Owner().Name; }
    void Interact() override;

    /// For a coin that the saved game has as taken: it pays nothing, and is not there.
    void MarkCollected();

private:
    void Awake() override { _spriteRenderer = Owner().GetComponent<SpriteRenderer>(); }
    void Update() override;
    void Vanish();

    int _rewardAmount;
    Dialogue::DialogueRef _rewardDialogue;
    bool _isCollected = false;
    Handle<SpriteRenderer> _spriteRenderer;
};

} // namespace Dovi::World
