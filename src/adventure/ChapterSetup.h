#pragma once

#include "adventure/session/ChapterCast.h"
#include "adventure/tasks/EncounterHandOff.h"

namespace Dovi::Adventure {

/// What a chapter's scene tells its controller.
struct ChapterSetup {
    /// 1 to 5; 0 sends the player back to the menu.
    int Chapter = 0;

    /// Of the scene's own areas, in the chapter's order.
    std::vector<Vec2> Centers, Spawns;
    ChapterCast Cast;
    Sprite InteractionArrow, PromotionIcon;

    /// Puts the chapter's fight on the object and begins it; `pause` is for its pause button.
    std::function<Battle::ICampaignEncounter&(GameObject& host, Action pause)> StartEncounter;
};

} // namespace Dovi::Adventure
