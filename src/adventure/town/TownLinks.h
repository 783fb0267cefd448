#pragma once

#include "adventure/session/ChapterSession.h"
#include "adventure/town/CityWorld.h"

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
    Subscription _refreshing;
};

} // namespace Dovi::Adventure
