#pragma once

#include "adventure/session/ChapterCast.h"
#include "adventure/town/TownLinks.h"

#include <set>

namespace Dovi::Adventure {

/// The town's residents, and the things that speak like them: where they stand, who is about, and who has a mark.
class QuestResidents {
public:
    QuestResidents(ChapterSession& session, const TownLinks& town, const ChapterCast& cast);

    /// Once, at chapter start, at the town's resident spots.
    void BuildQuestNpcs();

private:
    struct Resident {
        const QuestNpc* Who = nullptr;
        int Area = 0;
        Handle<GameObject> Root;
        Handle<WorldText> Marker;
    };

    Resident Build(const QuestNpc& npc, int area, Vec2 position) const;
    bool IsNeeded(const Resident& resident) const;
    bool IsWithPlayer(const Resident& resident) const;
    std::set<std::string> ScheduledNpcs() const;
    void RefreshQuestMarkers() const;

    ChapterSession& _session;
    const TownLinks& _town;
    const ChapterCast& _cast;
    std::vector<Resident> _residents;
    Subscription _refreshing;
};

} // namespace Dovi::Adventure
