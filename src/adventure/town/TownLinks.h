#pragma once

#include "adventure/session/ChapterSession.h"
#include "adventure/town/CityWorld.h"
#include "adventure/town/Roads.h"

namespace Dovi::Adventure {

/// Builds the town, joins it to the scene's own areas, and knows which of its buildings are open.
class TownLinks {
public:
    explicit TownLinks(ChapterSession& session, const CityWorld::Spec* spec = CityWorld::Load());

    CityWorld::Built& City() { return _city; }
    const CityWorld::Built& City() const { return _city; }

    /// While a task is current, the player is kept out of buildings that have nothing to do with it.
    bool BuildingLocked(int destinationArea) const;
    bool BuildingLocked(const World::SceneDoor& door) const {
        return door.EntersBuilding() && BuildingLocked(door.DestinationArea());
    }

    /// Moves each road's label in the player's area to its second place while `covered` says the first is hidden on
    /// the screen.
    template <class Covered>
    void PlaceRoadLabels(const Covered& covered) const;

private:
    struct Marker {
        Handle<GameObject> Object;
        int Destination = -1;
    };

    void BuildCity(const CityWorld::Spec* spec);
    void BuildSceneDoors(const CityWorld::Spec& spec);
    void BuildEntranceMarkers();
    void RetireUnusedAreas(const CityWorld::Spec& spec);
    void Retire(const CityWorld::RetiredArea& retired);
    void RefreshEntranceMarkers() const;
    bool HasOpenCase(const std::string& area) const;

    ChapterSession& _session;
    CityWorld::Built _city;
    std::vector<Marker> _entranceMarkers;
    std::vector<RoadLabel> _roadLabels;
    Subscription _refreshing;
};

template <class Covered>
void TownLinks::PlaceRoadLabels(const Covered& covered) const {
    const WorldView view = CurrentWorldView();
    const Rect screen{Vec2(0), Vec2(Screen::Size())};
    for (const RoadLabel& road : _roadLabels) {
        WorldText* label = road.Label.Get();
        if (road.Area != _session.State.Area || !label || !label->Owner().IsActive())
            continue;
        GameObject& object = label->Owner();
        const Vec2 parent = object.Position() - object.LocalPosition();
        const Rect now = label->ScreenBounds(view);
        const Vec2 shift = view.ToScreen(parent + road.Preferred) - view.ToScreen(object.Position());
        const Rect preferred{now.Min + shift, now.Max + shift};
        // One out of sight waits in its first place for the camera to come.
        const bool hidden =
            preferred.Overlaps(screen) && (preferred.Max.y > screen.Max.y || preferred.Min.y < 0 || covered(preferred));
        if (const Vec2 place = hidden ? road.Fallback : road.Preferred; object.LocalPosition() != place)
            object.SetLocalPosition(place);
    }
}

} // namespace Dovi::Adventure
