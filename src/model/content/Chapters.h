#pragma once

#include "model/content/AdventureChapter.h"

/// The chapters as they are written, in chapters/. `OriginalCampaign::Apply` makes them playable.
namespace Dovi::Adventure::Chapters {

namespace AroundStation {
/// The market street is the first of the city's areas, which follow the scene's own.
enum Area { InsideStation, StationFront, WarungFront, InsideWarung, MarketStreet };

inline std::vector<std::string> SceneAreas() {
    return {"Dalam stasiun", "Depan stasiun", "Depan warung", "Dalam Warung Bu Siti"};
}
} // namespace AroundStation

namespace AroundKos {
enum Area { DimasRoom, GroundFloor, Yard };

inline std::vector<std::string> SceneAreas() {
    return {"Kamar Dimas", "Lantai 1 kos", "Halaman kos"};
}
} // namespace AroundKos

AdventureChapter FirstWeek();
AdventureChapter RibaTrap();
AdventureChapter MaysirIllusion();
AdventureChapter TadlisSyndicate();
AdventureChapter GrandPonzi();

} // namespace Dovi::Adventure::Chapters
