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

GameObject& Usable(GameObject& object, std::string_view label) {
    Adventure::WorldLabel(object, label, Reach.Max.y + 0.2f, 0.42f, UI::PixelSkin::TextLight);
    GameObject& interaction = object.AddChild(std::string(label));
    AddReach(interaction, Reach);
    return interaction;
}

void AddMeal(const HandBuiltArea& warung, Player::PlayerController& player) {
    GameObject& raka = AddPerson(Person::Raka, warung.Spot("Naya"));
    raka.SetActive(false);

    World::RestaurantStory story = WarungDialogues::Meal();
    story.RakaObject = raka;
    story.PlayerController = player;
    auto& trigger = GameObject::Create("Warung story").AddComponent<World::RestaurantStoryTrigger>(std::move(story));

    const auto addPoint = [&](GameObject& object, std::string_view label, PointType type) {
        Usable(object, label).AddComponent<World::RestaurantStoryPoint>(type, trigger);
    };
    addPoint(AddPerson(Person::BuSiti, warung.Spot("Bu Siti")), "Bu Siti", PointType::Cashier);
    addPoint(GameObject::Create("Seat", warung.Spot("Meja jendela")), "Meja jendela", PointType::Seat);
    addPoint(GameObject::Create("Menu", warung.Spot("Papan menu")), "Papan menu", PointType::Menu);
}

} // namespace

void BuildWarungStory() {
    AddWorldServices();
    Systems::TimeSystem::Instance()->SkipMinutes(MinutesToNoon);

    const HandBuiltArea street("Depan warung"), warung("Dalam Warung Bu Siti");
    for (const HandBuiltArea* place : {&street, &warung}) {
        place->Build();
        place->BuildDoors();
    }
    Player::PlayerController& player = AddPlayer(street.Spawn());
    const UI::DialogueHud controls = AddSceneHud(player);
    AddFadeCard();
    AddTravelConfirmation();

    AddMeal(warung, player);
    AddVoucher(street.Spot("Discovery"));
    AddScriptTalk(Usable(AddPerson(Person::Naya, street.Spot("Naya")), "Naya"), WarungDialogues::NayaScript(), "Sapa",
                  controls);
    GameObject::Create("Opening monologue")
        .AddComponent<World::OpeningMonologueTrigger>(WarungDialogues::Opening(), &Cast::Get(Person::Dovi));
}

} // namespace Dovi::Authored
