/*
 * Builds two story scenes, each a hand-built area with one person to meet. The story controller is
 * created first because the point added to the person takes a reference to it.
 */
#include "framework/story/Chapter2Story.h"
#include "interface/menus/ChapterAdventure.h"
#include "scenes/chapters/HandBuiltArea.h"
#include "scenes/pieces/WorldPieces.h"
#include "scenes/warung/WarungStory.h"

namespace Dovi::Authored {
namespace {

/// The area with Dovi and one person in it, who is returned and can be used.
GameObject& MeetIn(std::string_view areaName, Person person) {
    AddWorldServices();
    const HandBuiltArea area(areaName);
    area.Build();
    AddPlayer(area.Spawn());
    // The returned object is a child of the figure, so the story point and its reach sit there and
    // the figure itself stays a plain person.
    GameObject& interaction = AddPerson(person, area.Spot(Cast::Get(person).CharacterName)).AddChild("Interaction");
    AddReach(interaction, {-0.35f, 0, 0.35f, 1.15f});
    return interaction;
}

} // namespace

void BuildChapter2Story() {
    auto& story = GameObject::Create("Story").AddComponent<World::Chapter2StoryController>();
    MeetIn("Kamar Dimas", Person::Dimas).AddComponent<World::Chapter2StoryPoint>(story);
}

void BuildChapter3Story() {
    auto& story = GameObject::Create("Story").AddComponent<UI::ChapterAdventure>(3);
    MeetIn("Halaman kos", Person::Raka).AddComponent<UI::InvestigationPoint>(story);
}

} // namespace Dovi::Authored
