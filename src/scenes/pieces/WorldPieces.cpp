/*
 * Assembles the objects of a walkable scene from small recipes: services, the player with camera
 * and light, people, props, doors and floor. AddFigure and AddProp make the shared base of people
 * and things, and the public functions add behaviour on top. Positions mean the point on the
 * floor, so solid colliders are raised by half their height to stand on it. What the player can
 * interact with needs an area from AddReach: props and NPCs get theirs here, while AddPerson
 * leaves it to the caller. Services belong before whatever looks them up through Instance().
 */
#include "scenes/pieces/WorldPieces.h"

#include "framework/camera/CameraFollow.h"
#include "framework/characters/NPCController.h"
#include "framework/dialogue/DialogueManager.h"
#include "framework/floor/BlobShadow.h"
#include "framework/floor/WalkableArea.h"
#include "framework/floor/YSortOrder.h"
#include "framework/systems/CurrencySystem.h"
#include "framework/systems/EnergySystem.h"
#include "framework/systems/InventorySystem.h"
#include "framework/systems/ScoreSystem.h"
#include "framework/systems/TimeSystem.h"
#include "framework/world/AtmController.h"
#include "framework/world/LuckyCoinPickup.h"
#include "framework/world/StationCat.h"
#include "scenes/cast/Sheets.h"
#include "scenes/pieces/Pieces.h"

namespace Dovi::Authored {

using Dialogue::DialogueLine;
using Dialogue::MakeDialogue;

namespace {

// World units from the bottom of the view to its top; the camera is given half of it, 3.75.
constexpr float ViewHeight = 7.5f;
constexpr Color QuietDark = Color::Hex(0x17111a);

/// The HUD covers the top of the screen, so the camera looks above the player, at the roofs and their signs.
const Vec2 CameraOffset{0, 1.25f};

// Sizes of the solid capsule at the feet, much lower than the figure, so that people can pass
// close behind one another.
const Vec2 PlayerFeet{0.32f, 0.24f}, PersonFeet{0.3f, 0.18f};
const Rect PersonReach{-0.35f, 0, 0.35f, 1.1f};
const Vec2 DoorTriggerSize{1.1f, 0.5f};

/// Small things are hard to hit with a finger.
constexpr float TapMargin = 0.12f;

// Gives the service a root object of its own, with the component built from its defaults.
template <class Service>
void AddService(std::string name) {
    GameObject::Create(std::move(name)).AddComponent<Service>();
}

GameObject& AddFigure(std::string name, Person person, Vec2 position, Vec2 feet) {
    const Dialogue::CharacterData& data = Cast::Get(person);
    GameObject& figure = GameObject::Create(std::move(name), position);
    figure.AddComponent<SpriteRenderer>(data.WorldSprite);
    figure.AddComponent<Animator>(data.AnimatorController);
    // Raised by half its height: the player's 0.24 capsule is centred at 0.12 and so spans 0 to
    // 0.24 above the floor point.
    figure.AddComponent<CapsuleCollider>(feet, Contact::Solid, Vec2(0, feet.y / 2));
    figure.AddComponent<World::YSortOrder>();
    World::BlobShadow::Ensure(figure);
    return figure;
}

GameObject& AddProp(std::string name, Vec2 position, Sprite picture) {
    GameObject& prop = GameObject::Create(std::move(name), position);
    prop.AddComponent<SpriteRenderer>(picture);
    prop.AddComponent<World::YSortOrder>(World::YSortSettings{.IsStatic = true});
    // The tappable area follows the picture's bounds, so a prop with a larger picture gets a
    // larger reach without further settings.
    AddReach(prop, picture.Bounds().Expanded(TapMargin));
    return prop;
}

GameObject& AddLoopingProp(std::string name, Vec2 position, const AnimatorController::Clip& loop) {
    // The first frame stands in as the still picture, and also sets the size of the reach. A clip
    // without frames falls back to an empty sprite instead of reading past the end.
    GameObject& prop = AddProp(std::move(name), position, loop.Frames.empty() ? Sprite() : loop.Frames.front());
    auto controller = std::make_shared<AnimatorController>();
    controller->States.push_back({"", {loop}});
    prop.AddComponent<Animator>(controller);

    // Measured from the picture just set, so the bubble floats 0.3 above the prop whatever its
    // height.
    const float top = prop.GetComponent<SpriteRenderer>()->Picture.Bounds().Max.y;
    prop.AddComponent<UI::EmoteBubble>(Vec2(0, top + 0.3f));
    return prop;
}

GameObject& AddBox(std::string name, Rect area, Contact contact) {
    GameObject& box = GameObject::Create(std::move(name), area.Center());
    box.AddComponent<BoxCollider>(area.Size(), contact);
    return box;
}

DialogueLine Thought(std::string text) {
    return {.SpeakerName = "Dovi (Batin)", .SpeakerData = &Cast::Get(Person::Dovi), .Text = std::move(text)};
}

void AddCamera(GameObject& target) {
    GameObject& eye = GameObject::Create("Main Camera");
    eye.AddComponent<Camera>(ViewHeight / 2).Background = QuietDark;
    auto& follow = eye.AddComponent<Core::CameraFollow>(Core::FollowSettings{.Offset = CameraOffset});
    follow.SetTarget(&target);
    // Has to follow SetTarget, as there is nothing to snap to before it. The view then starts on
    // the player instead of travelling there from the origin.
    follow.SnapToTarget();
    GameObject::Create("Global Light").AddComponent<GlobalLight>();
}

} // namespace

void AddWorldServices() {
    AddService<Core::GameManager>("GameManager");
    // Comes right after the manager is created, so that the state is entered with a GameManager in
    // the scene.
    Core::GameManager::Enter(Core::GameState::Playing);
    AddAudio();
    AddService<Systems::CurrencySystem>("CurrencySystem");
    AddService<Systems::EnergySystem>("EnergySystem");
    AddService<Systems::ScoreSystem>("ScoreSystem");
    AddService<Systems::TimeSystem>("TimeSystem");
    AddService<Systems::InventorySystem>("InventorySystem");
    AddService<Dialogue::DialogueManager>("DialogueManager");
}

Player::PlayerController& AddPlayer(Vec2 position) {
    GameObject& dovi = AddFigure("Player", Person::Dovi, position, PlayerFeet);
    dovi.Tag = Player::PlayerTag;
    dovi.AddComponent<Player::FootstepDustEffect>(Player::DustSettings{.FootOffset = {0, 0.06f}, .Magnification = 5});

    // The idle frames breathe by whole pixels; a squash on top of them would only make the picture crawl.
    dovi.AddComponent<Player::PlayerAnimation>(Player::BreathingSettings{.EnableIdleBreathing = false});
    auto& player =
        dovi.AddComponent<Player::PlayerController>(Player::PlayerSettings{.Actions = &InputActions::Default()});
    // Brings the scene's camera and light along, so call AddPlayer once for a scene and add no
    // other camera beside it.
    AddCamera(dovi);
    return player;
}

GameObject& AddPerson(Person person, Vec2 position) {
    GameObject& figure = AddFigure(Cast::Get(person).CharacterName, person, position, PersonFeet);
    // The bubble hangs at 1.1 + 0.35 = 1.45 above the feet, clear of the top of the area that can
    // be tapped.
    figure.AddComponent<UI::EmoteBubble>(Vec2(0, PersonReach.Max.y + 0.35f));
    return figure;
}

GameObject& AddNpc(Person person, Vec2 position, Dialogue::DialogueRef dialogue) {
    GameObject& npc = AddPerson(person, position);
    npc.AddComponent<Characters::NPCController>(Characters::NpcSettings{
        .Data = &Cast::Get(person), .DefaultDialogue = std::move(dialogue), .RotationSprites = Cast::Facings(person)});
    AddReach(npc, PersonReach);
    return npc;
}

GameObject& AddCat(Vec2 position) {
    GameObject& cat = AddLoopingProp("Kucing stasiun", position, RowClip(Standing("Props/Cat"), {24, 20}, 0, 4));
    // Makes the cat an obstacle with a person's footprint; its tappable area already came with
    // AddProp.
    cat.AddComponent<CapsuleCollider>(PersonFeet, Contact::Solid, Vec2(0, PersonFeet.y / 2));
    World::BlobShadow::Ensure(cat);
    cat.AddComponent<World::StationCat>(MakeDialogue({
        {.SpeakerName = "Kucing stasiun", .Text = "Meooong... rrr... rrr..."},
        Thought("Enak, ya, jadi kamu. Tidur di stasiun, tidak perlu memikirkan uang kos."),
    }));
    return cat;
}

GameObject& AddCoin(Vec2 position) {
    GameObject& coin = AddLoopingProp("Koin keberuntungan", position, RowClip(Standing("Props/Coin"), {12, 12}, 0, 8));
    coin.AddComponent<World::LuckyCoinPickup>(MakeDialogue({
        Thought("Ada yang berkilau di lantai... Rp5.000! Sekecil apa pun, tetap kucatat."),
    }));
    return coin;
}

GameObject& AddPickup(Vec2 position, Sprite picture, World::PickupSettings settings) {
    // The name is read from `settings` here, before the next line moves the settings into the
    // component.
    GameObject& pickup = AddProp(settings.ItemName, position, picture);
    pickup.AddComponent<World::ItemPickup>(std::move(settings));
    return pickup;
}

GameObject& AddVoucher(Vec2 position) {
    const auto found = MakeDialogue({
        Thought("Voucher promo kereta, boleh diambil. Kusimpan satu, tapi jangan sampai beli tiket cuma demi diskon."),
    });
    return AddPickup(position, Standing("Props/Voucher"),
                     {.ItemName = "Voucher Promo Kereta", .PickupDialogue = found});
}

GameObject& AddAtm(Vec2 position) {
    const Vec2 base{0.8f, 0.3f};
    GameObject& atm = AddProp("ATM", position, Standing("Props/Atm"));
    // Just the foot of the machine is solid, from 0 to 0.3 above the floor, and the upper part of
    // the picture blocks nobody.
    atm.AddComponent<BoxCollider>(base, Contact::Solid, Vec2(0, base.y / 2));
    atm.AddComponent<World::AtmController>();
    return atm;
}

World::SceneDoor& AddDoor(std::string name, Vec2 position, Vec2 landing, std::string confirmMessage) {
    GameObject& doorway = AddBox(std::move(name), Rect::FromCenter(position, DoorTriggerSize), Contact::Trigger);
    auto& door = doorway.AddComponent<World::SceneDoor>();
    // The landing is a child of the doorway, so the world point is turned into an offset from it:
    // a door at (4, 1) with its landing at (4, 0) gets (0, -1).
    door.Configure(&doorway.AddChild("Landing", landing - position), std::move(confirmMessage), false);
    return door;
}

GameObject& AddFloor(Rect area) {
    // A trigger, because figures stand inside this area; a solid box would push them out.
    GameObject& floor = AddBox("WalkableArea", area, Contact::Trigger);
    floor.AddComponent<World::WalkableArea>();
    return floor;
}

GameObject& AddBlocker(Rect area) {
    return AddBox("Blocker", area, Contact::Solid);
}

// Uses a child so that the interaction layer and the trigger stay apart from the object's own
// layer and solid collider. `localArea` counts from the object's position: PersonReach becomes a
// box of 0.7 by 1.1 centred at (0, 0.55).
void AddReach(GameObject& object, Rect localArea) {
    GameObject& reach = object.AddChild("Reach");
    reach.Layer = Characters::InteractionLayer;
    reach.AddComponent<BoxCollider>(localArea.Size(), Contact::Trigger, localArea.Center());
}

} // namespace Dovi::Authored
