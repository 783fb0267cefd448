/*
 * Assembles a playable scene from ready-made pieces: services first, then the two areas, the
 * player and the HUD, and after them the people and things that can be used. A usable object gets
 * a child with a reach, and the component that reacts to use sits on that child. The points of the
 * meal share a single story trigger.
 */
#include "scenes/warung/WarungStory.h"

#include "adventure/points/WorldLabel.h"
#include "framework/story/OpeningMonologueTrigger.h"
#include "framework/story/RestaurantStoryPoint.h"
#include "framework/systems/TimeSystem.h"
#include "interface/kit/PixelSkin.h"
#include "scenes/chapters/HandBuiltArea.h"
#include "scenes/pieces/Pieces.h"
#include "scenes/pieces/WorldPieces.h"
#include "scenes/warung/SceneHud.h"
#include "scenes/warung/ScriptTalk.h"
#include "scenes/warung/WarungDialogues.h"

namespace Dovi::Authored {
namespace {

using PointType = World::RestaurantStoryPoint::PointType;

const Rect Reach{-0.4f, -0.05f, 0.4f, 1.15f};
constexpr int MinutesToNoon = 6 * 60;

// Reach ends at 1.15, so the label sits at 1.35, just above the usable area. It shows the object's
// name, which makes a name given at creation text for the player.
GameObject& Labelled(GameObject& object) {
    Adventure::WorldLabel(object, object.Name, Reach.Max.y + 0.2f, 0.42f, UI::PixelSkin::TextLight);
    return object;
}

/// The child that takes what using the object does.
GameObject& Usable(GameObject& object) {
    GameObject& interaction = object.AddChild("Interaction");
    AddReach(interaction, Reach);
    return interaction;
}

void AddMeal(const HandBuiltArea& warung, Player::PlayerController& player) {
    // Raka takes the warung's own spot called Naya, and is inactive when the story receives him.
    GameObject& raka = AddPerson(Person::Raka, warung.Spot("Naya"));
    raka.SetActive(false);

    World::RestaurantStory story = WarungDialogues::Meal();
    story.RakaObject = raka;
    story.PlayerController = player;
    // Made before the points, because each of them is given this trigger.
    auto& trigger = GameObject::Create("Warung story").AddComponent<World::RestaurantStoryTrigger>(std::move(story));

    const auto spot = [&](const char* name) -> GameObject& { return GameObject::Create(name, warung.Spot(name)); };
    const auto addPoint = [&](GameObject& object, PointType type) {
        Usable(object).AddComponent<World::RestaurantStoryPoint>(type, trigger);
    };
    addPoint(Labelled(AddPerson(Person::BuSiti, warung.Spot("Bu Siti"))), PointType::Cashier);
    addPoint(Labelled(spot("Meja jendela")), PointType::Seat);

    // A label would cover the prices on the board.
    addPoint(spot("Papan menu"), PointType::Menu);
}

} // namespace

void BuildWarungStory() {
    AddWorldServices();
    // The clock is reached through its instance, so the services have to be added first.
    Systems::TimeSystem::Instance()->SkipMinutes(MinutesToNoon);

    const HandBuiltArea street("Depan warung"), warung("Dalam Warung Bu Siti");
    for (const HandBuiltArea* place : {&street, &warung}) {
        place->Build();
        place->BuildDoors();
    }
    Player::PlayerController& player = AddPlayer(street.Spawn());
    // AddScriptTalk below needs these controls, so the HUD comes before Naya.
    const UI::DialogueHud controls = AddSceneHud(player);
    AddFadeCard();
    AddTravelConfirmation();

    AddMeal(warung, player);
    AddVoucher(street.Spot("Discovery"));
    AddScriptTalk(Usable(Labelled(AddPerson(Person::Naya, street.Spot("Naya")))), WarungDialogues::NayaScript(), "Sapa",
                  controls);
    GameObject::Create("Opening monologue")
        .AddComponent<World::OpeningMonologueTrigger>(WarungDialogues::Opening(), &Cast::Get(Person::Dovi));
}

} // namespace Dovi::Authored
