#pragma once

#include "framework/player/PlayerController.h"

namespace Dovi::World {

class SceneDoor;

/// Whoever takes over the travel through the doors that it binds. It lives as long as their scene.
class DoorRouter {
public:
    virtual bool CanExplore() const = 0;
    virtual void Travel(SceneDoor& door) = 0;

protected:
    ~DoorRouter() = default;
};

/// Takes a player who enters the trigger on its object to another place of the scene. Add it after that trigger.
class SceneDoor : public Component {
public:
    /// An empty message keeps the one that the door has.
    void Configure(GameObject* destination, std::string confirmMessage, bool entersBuilding);

    /// An unbound door asks the player and moves it by itself; a bound one leaves all that to its router.
    void Bind(DoorRouter& router, int sourceArea, int destinationArea);

    GameObject* Destination() const { return _destination.Get(); }
    const std::string& ConfirmMessage() const { return _confirmMessage; }
    bool EntersBuilding() const { return _entersBuilding; }
    bool IsBound() const { return _router != nullptr; }
    int SourceArea() const { return _sourceArea; }
    int DestinationArea() const { return _destinationArea; }

private:
    void Awake() override;
    void Enter(Collider& other);
    void Ask(Player::PlayerController& player);
    void Travel(Player::PlayerController& player);

    Handle<GameObject> _destination;
    std::string _confirmMessage = "Pindah ke area lain?";
    DoorRouter* _router = nullptr;
    bool _entersBuilding = false;
    int _sourceArea = 0, _destinationArea = 0;

    /// From an entry until the player has left the trigger, so that one entry fires once.
    bool _promptShown = false;
};

} // namespace Dovi::World
