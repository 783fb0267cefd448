#pragma once

#include "adventure/session/CampaignActivity.h"
#include "framework/player/PlayerController.h"
#include "model/rules/SideQuestRules.h"

namespace Dovi::Adventure {

/// The facts that every feature of a running chapter shares: the state, the areas, the player and what the game is
/// busy with. It knows none of the features; they listen to its events.
class ChapterSession {
public:
    /// `owner` is in whose name the player is held still.
    ChapterSession(Component& owner, AdventureState state, std::vector<Vec2> centers, std::vector<Vec2> spawns);

    AdventureState State;
    const AdventureChapter& Content;
    int Chapter() const { return Content.Number; }

    /// By area index: the scene's own areas, and then the town's once it is built.
    std::vector<Vec2> Centers, Spawns;

    /// The nearest centre; the first of equals.
    int AreaOf(Vec2 position) const;

    /// -1 for an area that this chapter does not have.
    int AreaIndex(std::string_view name) const;
    const std::string& AreaName(int area) const;
    const std::string& AreaName() const { return AreaName(State.Area); }

    Handle<Player::PlayerController> Player;
    Vec2 PlayerPosition() const { return Player->Owner().Position(); }

    /// Puts the player there at once, with the camera.
    void PlacePlayer(Vec2 position);

    /// The first task that is not complete, if any.
    const AdventureTask* CurrentTask() const;
    bool WaitingForCases(const AdventureTask* task) const;

    /// The first step of the chapter's cases that the player can take now, if any.
    SideQuestRules::OpenStep OpenCaseStep() const;
    bool TutorialActive() const { return Chapter() == 1 && State.TutorialStep > 0; }

    CampaignActivity Activity() const { return _activity; }

    /// What the pause card lies over while it is up, else the same as `Activity`.
    CampaignActivity ActivityBeneath() const { return _resumeScreen.value_or(_activity); }
    bool IsPaused() const { return _resumeScreen.has_value(); }
    bool CanExplore() const;

    /// Leaves free play for a screen, a conversation or a fight.
    void Enter(CampaignActivity activity);
    void SetPlaying();
    void EnterPause();
    void LeavePause();

    /// A journey or a night is passing behind the fade card.
    bool InTransition = false;

    /// The balances live twice: in the money system, which the player sees and spends from, and in the state, on which
    /// the rules run. So pull before every rule that reads or moves money, and push after it.
    void PullBalances();
    void PushBalances() const;

    /// Copies the player's place, bag and balances into the state and stores it. `show` tells the player how it went.
    bool Save(bool show = false);
    double SavedAt() const { return _savedAt; }

    /// Stores the start of the next chapter, which this scene must then never save over.
    bool HandOver(AdventureState next);

    /// Something that the HUD or the town's markers show may have changed.
    void RefreshHud() const { OnChanged.Raise(); }
    void Toast(const std::string& message, float seconds) const { OnToast.Raise(message, seconds); }

    Event<> OnChanged;
    Event<CampaignActivity> OnEntered;
    Event<const std::string&, float> OnToast;

private:
    void SnapshotInventory();
    void ToastSaveFailure() const;

    Handle<Component> _owner;
    CampaignActivity _activity = CampaignActivity::World;
    std::optional<CampaignActivity> _resumeScreen;
    double _savedAt = 0;
    bool _handedOver = false;
    bool _savingWorks = true;
};

} // namespace Dovi::Adventure
