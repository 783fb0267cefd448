#pragma once

#include "adventure/town/TownLinks.h"

namespace Dovi::Adventure {

/// Turns the light, and the town's pictures, to the hour.
class Sunlight {
public:
    Sunlight(const ChapterSession& session, TownLinks& town);

    void Update();

private:
    Color Goal() const;

    const ChapterSession& _session;
    TownLinks& _town;
    Handle<GlobalLight> _sun;
};

} // namespace Dovi::Adventure
