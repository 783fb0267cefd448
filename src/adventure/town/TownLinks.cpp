/*
 * Joins the built town to the scene's own areas and decides which buildings are open. Construction
 * registers the town's areas with the session, connects doors both ways, puts arrows over
 * entrances, lays the roads, and finally clears away areas that a town map replaces. From then on
 * each change of the session shows or hides the arrows by the same lock rule that is asked about
 * doors.
 */
#include "adventure/town/TownLinks.h"

#include "adventure/points/AdventurePoint.h"
#include "adventure/town/Roads.h"
#include "model/content/Lists.h"

#include <fmt/format.h>

namespace Dovi::Adventure {
namespace {

using World::SceneDoor;

// Buildings that a finished task opens for good. For these the side cases are not consulted.
constexpr std::pair<std::string_view, std::string_view> UnlockedByTask[] = {{"Kamar Dovi", "c1.rent"}};

GameObject& RootOf(GameObject& object) {
    return object.Parent() ? RootOf(*object.Parent()) : object;
}

// Goes through the whole tree and hides each object with a listed name, however many share it.
void HideNamed(const std::vector<GameObject*>& objects, const std::vector<std::string>& names) {
    for (GameObject* object : objects) {
        if (Lists::Contains(names, object->Name))
            object->SetActive(false);
        HideNamed(object->Children(), names);
    }
}

} // namespace

// The subscription is the last member, so it is destroyed first, before the markers that its
// callback walks.
TownLinks::TownLinks(ChapterSession& session, const CityWorld::Spec* spec)
    : _session(session), _city(CityWorld::Build(spec)),
      _refreshing(session.OnChanged.Subscribe([this] { RefreshEntranceMarkers(); })) {
    BuildCity(spec);
}

void TownLinks::BuildCity(const CityWorld::Spec* spec) {
    // The town's areas follow the scene's, and one index serves centres, spawns and area names
    // alike. The content must therefore list the names in the same order. A difference in number
    // is logged, and building goes on.
    _session.Centers.insert(_session.Centers.end(), _city.Centers.begin(), _city.Centers.end());
    _session.Spawns.insert(_session.Spawns.end(), _city.Spawns.begin(), _city.Spawns.end());
    if (_session.Centers.size() != _session.Content.Areas.size())
        Log::Error(fmt::format("[Dovi] Jumlah area tidak cocok: {} pusat vs {} nama area.", _session.Centers.size(),
                               _session.Content.Areas.size()));
    if (!spec)
        return;
    // The order matters. Scene doors add entrances, which the markers are then made from. Retiring
    // comes last because it switches doors off, and the searches for doors see active ones only.
    BuildSceneDoors(*spec);
    BuildEntranceMarkers();
    _roadLabels = BuildRoadDoors(_session, _city, spec->roads);
    RetireUnusedAreas(*spec);
}

void TownLinks::BuildSceneDoors(const CityWorld::Spec& spec) {
    GameObject& root = GameObject::Create("Pintu kota ke scene");
    for (const CityWorld::SceneDoorSpec& link : spec.sceneDoors) {
        const int area = _session.AreaIndex(link.area);
        // The door that already leads in shows where to land inside, and the door that stands
        // there becomes the way back to the town. A link that lacks either, or whose map was not
        // built, is left out.
        const SceneDoor* inward = InwardDoor(_session, area);
        SceneDoor* outward = SideDoor(_session, area);
        if (!inward || !outward || _city.Worlds.count(link.map) == 0)
            continue;
        const CityWorld::MapFrame& world = _city.Worlds.at(link.map);
        GameObject& inside = CityWorld::AddMark(root, "Scene landing " + link.area, inward->Destination()->Position());
        GameObject& outside = CityWorld::AddMark(root, "Scene landing " + link.map, world(link.landX, link.landY));
        CityWorld::AddDoorTrigger(root, "Door " + link.map + " → " + link.area, world(link.x, link.y))
            .Configure(&inside, "Masuk ke " + link.area + "?", true);
        outward->Configure(&outside, "Keluar ke " + link.map + "?", false);
        // The height is in pixels: 96 at 32 pixels per unit puts the arrow over an entrance 3
        // units high.
        _city.Entrances.push_back({link.map, world(link.x, link.y), link.h / spec.ppu, link.label, link.area});
    }
}

void TownLinks::BuildEntranceMarkers() {
    for (const CityWorld::Built::Entrance& entrance : _city.Entrances) {
        GameObject& marker =
            CityWorld::AddEntranceMarker(entrance.Map, entrance.Label, entrance.Position, entrance.Height);
        // An arrow over a way out is built but not kept here, so no lock hides it.
        if (entrance.Label != CityWorld::OutLabel)
            _entranceMarkers.push_back({marker, _session.AreaIndex(entrance.Destination)});
    }
}

void TownLinks::RetireUnusedAreas(const CityWorld::Spec& spec) {
    HideNamed(Scenes::Roots(), spec.hiddenProps);
    for (const CityWorld::RetiredArea& retired : spec.retired)
        Retire(retired);
}

// Needs both areas to be known and the heir to be a map of the town, whose frame turns the new
// pixel position into a world position.
void TownLinks::Retire(const CityWorld::RetiredArea& retired) {
    const int area = _session.AreaIndex(retired.area), heir = _session.AreaIndex(retired.to);
    if (area < 0 || heir < 0 || _city.Worlds.count(retired.to) == 0)
        return;
    const auto standsThere = [&](const GameObject& object) { return _session.AreaOf(object.Position()) == area; };

    // These are the doors that lead into the area, wherever they stand themselves.
    for (const SceneDoor* door : Scenes::FindAll<SceneDoor>())
        if (door->Destination() && standsThere(*door->Destination()))
            door->Owner().SetActive(false);
    // Inactive points are included, so that one that is switched on later has moved or gone with
    // the rest.
    for (AdventurePoint* point : Scenes::FindAll<AdventurePoint>(Inactive::Include)) {
        GameObject& root = RootOf(point->Owner());
        if (!standsThere(root))
            continue;
        if (Lists::Contains(retired.keep, point->Target)) {
            // The whole root moves, with everything under it. This must happen before the pictures
            // are gone through, as that loop hides roots that still stand in the area.
            root.SetPosition(_city.Worlds.at(retired.to)(retired.x, retired.y));
            point->Area = heir;
        } else {
            root.SetActive(false);
        }
    }
    for (const SpriteRenderer* picture : Scenes::FindAll<SpriteRenderer>()) {
        GameObject& root = RootOf(picture->Owner());
        // The player may be standing in the area and must not be hidden with it.
        const bool isPlayer = root.Tag == Player::PlayerTag || root.GetComponentInChildren<Player::PlayerController>();

        // The town's own root stands at the origin, and must not go with an area that happens to lie there.
        if (standsThere(root) && standsThere(picture->Owner()) && !isPlayer)
            root.SetActive(false);
    }
    // A game that was left in the retired area goes on in its heir. The stored position belongs to
    // the old place, so it is dropped.
    if (_session.State.Area == area) {
        _session.State.Area = heir;
        _session.State.HasPosition = false;
    }
}

void TownLinks::RefreshEntranceMarkers() const {
    for (const Marker& marker : _entranceMarkers)
        if (marker.Object)
            marker.Object->SetActive(!BuildingLocked(marker.Destination));
}

// Without a current task everything is open, and so is the area of the task itself. An index
// outside the content's areas counts as open, which also keeps it from the name lookup below.
bool TownLinks::BuildingLocked(int destinationArea) const {
    const AdventureTask* task = _session.CurrentTask();
    if (!task || destinationArea < 0 || destinationArea == task->Area ||
        destinationArea >= Lists::Count(_session.Content.Areas))
        return false;
    const std::string& name = _session.AreaName(destinationArea);
    for (const auto& [area, taskId] : UnlockedByTask)
        if (area == name)
            return !_session.State.IsComplete(taskId);
    return !HasOpenCase(name);
}

// A case opens a building when the target of its current step is a resident of that area. Later
// steps do not count yet.
bool TownLinks::HasOpenCase(const std::string& area) const {
    for (const SideQuest* quest : SideQuestRules::PendingCases(_session.State, _session.Chapter())) {
        const QuestStep* step = SideQuestRules::CurrentStep(_session.State, *quest);
        if (const auto* resident = step ? _city.Npc(step->Target) : nullptr; resident && resident->Area == area)
            return true;
    }
    return false;
}

} // namespace Dovi::Adventure
