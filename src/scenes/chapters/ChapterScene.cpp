/*
 * Assembles the whole scene of a chapter from its content. For each area it builds the place and
 * its doors, puts one interaction point at the spot of each task target, and adds something
 * optional to discover. The centre and spawn of each area are collected in a setup, which is moved
 * into the game component at the end, after the player has been placed. Extras are drawn as dyed
 * cast members, and the station gets furnishings of its own.
 */
#include "scenes/chapters/ChapterScene.h"

#include "adventure/AdventureGame.h"
#include "adventure/console/ConsoleLink.h"
#include "adventure/points/WorldLabel.h"
#include "adventure/wardrobe/Wardrobe.h"
#include "framework/dev/DoviDevConsole.h"
#include "framework/floor/YSortOrder.h"
#include "interface/effects/FloatingPrompt.h"
#include "model/content/AdventureContent.h"
#include "scenes/cast/Extras.h"
#include "scenes/cast/Sheets.h"
#include "scenes/chapters/HandBuiltArea.h"
#include "scenes/fights/Fights.h"
#include "scenes/pieces/Pieces.h"
#include "scenes/pieces/WorldPieces.h"
#include "scenes/settings/BuildSettings.h"

#include <set>

namespace Dovi::Authored {
namespace {

using namespace Adventure;

// Compared with the area names in the chapter content, so the two must be spelled alike.
constexpr char Station[] = "Dalam stasiun";
const Rect PersonReach{-0.35f, 0, 0.35f, 1.15f}, PropReach{-0.45f, -0.05f, 0.45f, 0.85f};

// Over the top of a signpost, whose own lettering it would otherwise cross.
constexpr float LeastLabelHeight = 1.45f;

Sprite Emote(std::string_view type) {
    return Resources::LoadSprite("Props/Emote" + std::string(type), Cast::PixelsPerUnit);
}

// The reach sits on a child object, apart from the figure or prop itself. The label goes 0.2 above
// the reach but never below the minimum: a person's 1.15 gives 1.35, which is raised to 1.45.
AdventurePoint& AddPoint(GameObject& object, const std::string& target, int area, Rect reach) {
    GameObject& interaction = object.AddChild("Adventure interaction");
    AddReach(interaction, reach);
    auto& point = interaction.AddComponent<AdventurePoint>();
    point.Target = target;
    point.Area = area;
    point.Label = WorldLabel(object, target, std::max(reach.Max.y + 0.2f, LeastLabelHeight), 0.42f, Skin::TextLight);
    return point;
}

AdventurePoint& AddPersonPoint(const std::string& name, Vec2 position, int area) {
    const Extra* extra = FindExtra(name);
    // Extras are looked up first, then the cast by shown name. A name that is in neither makes
    // value() throw, so a misspelt target stops the scene from being built.
    const Person person = extra ? extra->Borrows : Cast::Find(name).value();
    GameObject& figure = AddPerson(person, position);
    figure.Name = name;
    const Color tint = extra ? extra->Tint : Colors::White;
    // The picture and the controller are both taken from the same dyed record, so the figure keeps
    // its colours when the animation takes over.
    const Dialogue::CharacterData look = Wardrobe::Dyed(Cast::Get(person), tint);
    figure.GetComponent<SpriteRenderer>()->Picture = look.WorldSprite;
    figure.GetComponent<Animator>()->Controller = look.AnimatorController;

    AdventurePoint& point = AddPoint(figure, name, area, PersonReach);
    const Sprite pose = Wardrobe::Dyed(Cast::Reaction(person), look, tint);
    point.Reaction = figure.AddComponent<AdventureNpcReaction>(pose, Emote("Exclamation"));
    return point;
}

AdventurePoint& AddPropPoint(const std::string& name, Vec2 position, int area, Sprite picture) {
    GameObject& prop = GameObject::Create(name, position);
    if (picture) {
        prop.AddComponent<SpriteRenderer>(picture);
        prop.AddComponent<World::YSortOrder>(World::YSortSettings{.IsStatic = true});
    }
    // The reach grows to cover the picture where that is larger, and never shrinks below
    // PropReach. Without a picture there is neither renderer nor sorting, only the reach and its
    // label.
    AdventurePoint& point = AddPoint(prop, name, area, picture ? PropReach.Union(picture.Bounds()) : PropReach);
    point.Object = true;
    return point;
}

/// Whoever has something to say about the place; or, when they are here for a task already, a sparkle to look at.
void AddDiscovery(const AdventureChapter& chapter, int area, Vec2 position, const std::set<std::string>& present) {
    // Areas beyond the last line share that line: with three lines, area 5 uses index 2. The
    // chapter needs at least one line, or at() throws.
    const std::string& line = chapter.Optional.at(std::min(std::size_t(area), chapter.Optional.size() - 1));
    // The speaker is the part before the first bar. A line without a bar is taken as a name in
    // full.
    const std::string speaker = line.substr(0, line.find('|'));
    // Somebody already placed for a task must not stand in the same area twice.
    if (present.count(speaker) == 0) {
        AddPersonPoint(speaker, position, area).Optional = true;
        return;
    }
    // The empty picture leaves the point itself unseen, so the sparkle added below is what the
    // player notices.
    AdventurePoint& point = AddPropPoint("Lihat sekitar", position, area, {});
    point.Optional = true;
    GameObject& sparkle = point.Owner().AddChild("Sparkle", {0, 0.4f});
    sparkle.AddComponent<SpriteRenderer>(Emote("Sparkle"), World::YSortOrder::PromptOrderBase).Lit = false;
    sparkle.AddComponent<UI::FloatingPrompt>();
}

void Populate(const HandBuiltArea& place, const AdventureChapter& chapter, int area) {
    std::set<std::string> present;
    for (const AdventureTask& task : chapter.Tasks) {
        // Several tasks can share a target, which still gets a single point. The area test comes
        // first so that targets of other areas do not enter the set.
        if (task.Area != area || !present.insert(task.Target).second)
            continue;
        if (const auto& spot = place.SpotNamed(task.Target); spot.person)
            AddPersonPoint(task.Target, place.Spot(task.Target), area);
        else
            AddPropPoint(task.Target, place.Spot(task.Target), area, Standing(spot.picture));
    }
    // This waits for the loop to end, since it relies on the set holding all task targets of the
    // area.
    AddDiscovery(chapter, area, place.Spot("Discovery"), present);
}

void FurnishStation(const HandBuiltArea& station, int chapter) {
    AddCat(station.Spot("Cat"));
    AddAtm(station.Spot("Atm"));
    AddAtmPanel();
    // The coin and the voucher lie in the station in chapter 1 only; the rest is there whenever
    // the station is built.
    if (chapter == 1) {
        AddCoin(station.Spot("Coin"));
        AddVoucher(station.Spot("Voucher"));
    }
}

/// The browser's build is for players only, and is a smaller download without the console's library.
void AddConsole([[maybe_unused]] AdventureGame& game) {
#ifndef __EMSCRIPTEN__
    GameObject& console = GameObject::Create("Developer console");
    console.AddComponent<ConsoleLink>(game);
    console.AddComponent<Dev::DoviDevConsole>();
#endif
}

} // namespace

void BuildChapterScene(int chapter) {
    AddWorldServices();
    AddDialogueBox();
    AddFadeCard();

    const AdventureChapter& content = AdventureContent::Shared(chapter);
    ChapterSetup setup{.Chapter = chapter,
                       .Cast = {ChapterSpeakers()},
                       .InteractionArrow = Resources::LoadSprite("Props/RouteArrow"),
                       .PromotionIcon = Resources::LoadSprite("Story/Promotion")};
    // The chapter is captured by value because the call comes after this function has returned.
    // The auto& return type passes on a reference to the fight instead of a copy.
    setup.StartEncounter = [chapter](GameObject & host, Action pause) -> auto& {
        return StartFight(chapter, host, std::move(pause));
    };
    // Each pass adds one centre and one spawn, so their positions in the setup match the area
    // numbers.
    for (int area = 0; area < AdventureContent::SceneAreaCount(content); ++area) {
        const std::string& name = content.Areas[std::size_t(area)];
        const HandBuiltArea place(name);
        place.Build();
        place.BuildDoors();
        Populate(place, content, area);
        if (name == Station)
            FurnishStation(place, chapter);
        setup.Centers.push_back(place.Center());
        setup.Spawns.push_back(place.Spawn());
    }

    // The spawns must be filled by now, and setup must not have been moved yet. at() throws if the
    // start area is not among those built.
    AddPlayer(setup.Spawns.at(std::size_t(content.StartArea)));
    auto& game = GameObject::Create("Adventure").AddComponent<AdventureGame>(std::move(setup));
    if (Shared<BuildSettings>().Console)
        AddConsole(game);
}

} // namespace Dovi::Authored
