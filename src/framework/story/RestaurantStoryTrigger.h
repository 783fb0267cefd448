#pragma once

#include "framework/dialogue/DialogueData.h"
#include "framework/player/PlayerController.h"

namespace Dovi::World {

/// What the scene supplies. Any of it may be missing.
struct RestaurantStory {
    Dialogue::DialogueRef OrderDialogue, ConflictDialogue, AlreadyOrderedDialogue, NeedOrderDialogue, FinishedDialogue,
        MenuDialogue;
    Dialogue::CharacterData* DoviData = nullptr;
    float EnergyRestoredAfterConflict = 12;

    /// Hidden until the conflict.
    Handle<GameObject> RakaObject;
    Handle<Player::PlayerController> PlayerController;
    std::string SeatTimeSkipMessage = "Beberapa saat kemudian...";
};

/// The meal at Bu Siti's: order, take a seat, settle a quarrel, and on to the chapter's ending. Nothing is saved.
class RestaurantStoryTrigger : public Component {
public:
    enum class StoryState { NeedOrder, Ordered, ConflictPlaying, Finished };

    /// An answer whose event id begins with this is an order.
    static constexpr char OrderEventPrefix[] = "warung.order.";

    explicit RestaurantStoryTrigger(RestaurantStory story) : _story(std::move(story)) {}

    StoryState State() const { return _state; }
    void RequestOrder();
    void RequestSeat();
    void RequestMenu();

private:
    void Start() override;
    void Subscribe();
    bool CanOpenDialogue();
    void Play(const Dialogue::DialogueRef& dialogue) const;
    void BeginConflict();
    void HandleChoice(const Dialogue::DialogueChoice& choice);
    void HandleCompleted(const Dialogue::DialogueRef& dialogue);

    RestaurantStory _story;
    StoryState _state = StoryState::NeedOrder;
    Subscription _choices, _completions;
};

} // namespace Dovi::World
