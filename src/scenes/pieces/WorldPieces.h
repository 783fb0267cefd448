#pragma once

#include "framework/player/PlayerController.h"
#include "framework/world/ItemPickup.h"
#include "framework/world/SceneDoor.h"
#include "scenes/cast/Cast.h"

/// What any scene with a world is made of. A position is where something stands on the floor.
namespace Dovi::Authored {

/// The game manager, sound, money, energy, score, clock, inventory and dialogue manager.
void AddWorldServices();

/// Dovi, with the camera that follows and the light.
Player::PlayerController& AddPlayer(Vec2 position);

/// Someone who stands, breathes and is in the way, with nothing to say yet.
GameObject& AddPerson(Person person, Vec2 position);

/// A person who plays a dialogue when spoken to.
GameObject& AddNpc(Person person, Vec2 position, Dialogue::DialogueRef dialogue);

GameObject& AddCat(Vec2 position);
GameObject& AddCoin(Vec2 position);
GameObject& AddPickup(Vec2 position, Sprite picture, World::PickupSettings settings);

/// The train voucher that lies in the station.
GameObject& AddVoucher(Vec2 position);

/// The machine alone; its panel is a piece of the interface.
GameObject& AddAtm(Vec2 position);

/// A door that leads into no building.
World::SceneDoor& AddDoor(std::string name, Vec2 position, Vec2 landing, std::string confirmMessage);

GameObject& AddFloor(Rect area);
GameObject& AddBlocker(Rect area);

/// Lets the player reach the interactable on an object, and tap it anywhere on `localArea`.
void AddReach(GameObject& object, Rect localArea);

} // namespace Dovi::Authored
