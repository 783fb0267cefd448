/*
 * Reacts to a player entering the trigger and brings them to the destination. A bound door hands
 * the entry to its router; an unbound one asks through the confirmation panel, locking movement
 * until the answer, and then travels by itself. Leaving the trigger makes the door ready to fire
 * again.
 */
#include "framework/world/SceneDoor.h"

#include "framework/camera/CameraFollow.h"
#include "interface/fades/SceneFadeController.h"
#include "interface/panels/TravelConfirmationUI.h"

namespace Dovi::World {

using Player::PlayerController;

namespace {

bool IsPlayer(const Collider& collider) {
    return collider.Owner().Tag == Player::PlayerTag;
}

} // namespace

void SceneDoor::Configure(GameObject* destination, std::string confirmMessage, bool entersBuilding) {
    _destination = destination;
    _entersBuilding = entersBuilding;
    if (!confirmMessage.empty())
        _confirmMessage = std::move(confirmMessage);
}

void SceneDoor::Bind(DoorRouter& router, int sourceArea, int destinationArea) {
    _router = &router;
    _sourceArea = sourceArea;
    _destinationArea = destinationArea;
}

void SceneDoor::Awake() {
    auto* trigger = Owner().GetComponent<Collider>();
    if (!trigger)
        return;
    Listen(trigger->OnTriggerEnter, [this](Collider& other) { Enter(other); });
    Listen(trigger->OnTriggerExit, [this](Collider& other) {
        if (IsPlayer(other))
            _promptShown = false;
    });
}

void SceneDoor::Enter(Collider& other) {
    auto* player = IsPlayer(other) ? other.Owner().GetComponent<PlayerController>() : nullptr;
    // An entry refused here leaves _promptShown as it was, so the player must come in anew to be
    // asked once the router allows it.
    if (!player || !_destination || _promptShown || (_router && !_router->CanExplore()))
        return;
    _promptShown = true;
    if (_router)
        _router->Travel(*this);
    else
        Ask(*player);
}

void SceneDoor::Ask(PlayerController& player) {
    auto* panel = UI::TravelConfirmationUI::Instance();
    // With no panel to ask through, the door takes the entry as a yes.
    if (!panel) {
        Travel(player);
        return;
    }
    // The answer comes later, when the door or the player may be gone, so both are held by handle
    // and checked first.
    const auto answer = [door = Handle(*this), asked = Handle(player)](bool confirmed) {
        if (!door || !asked)
            return;
        if (confirmed)
            door->Travel(*asked);
        // Both answers release the lock that this door took, a yes only after the travel has been
        // started.
        asked->SetMovementLocked(door, false);
    };
    player.SetMovementLocked(*this, true);
    panel->Show(
        _confirmMessage, [answer] { answer(true); }, [answer] { answer(false); });
}

void SceneDoor::Travel(PlayerController& player) {
    if (!_destination)
        return;
    const Camera* camera = Camera::Main();
    auto* follower = camera ? camera->Owner().GetComponent<Core::CameraFollow>() : nullptr;
    // The fade gets the raw destination along with the camera's follower, which may be null.
    // Without a fade the player is placed at once, on a landing position worked out around the
    // destination.
    if (auto* fade = UI::SceneFadeController::Instance())
        fade->TransitionTo(&player, &player.Body(), Destination(), follower);
    else
        player.Body().SetPosition(player.ResolveSafeLandingPosition(_destination->Position()));
}

} // namespace Dovi::World
