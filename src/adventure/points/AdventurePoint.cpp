/*
 * Turns a use of a point into a single call on its handler, and into nothing while the handler
 * forbids exploring. A destination wins over a discovery, and a discovery over the target.
 */
#include "adventure/points/AdventurePoint.h"

#include "model/content/SideQuestContent.h"

namespace Dovi::Adventure {

std::string_view AdventurePoint::PointName(std::string_view target) {
    const QuestNpc* resident = IsResident(target) ? SideQuestContent::Npc(target) : nullptr;
    return resident ? std::string_view(resident->Name) : target;
}

void AdventurePoint::Interact() {
    if (!Game || !Game->CanExplore())
        return;
    if (Reaction)
        Reaction->React();
    if (Destination >= 0)
        Game->Travel(Destination);
    else if (Optional)
        Game->Discover();
    else
        Game->Interact(Target);
}

GameObject* AdventurePoint::TalkAnchor() {
    if (!IsNpc())
        return nullptr;
    // The point may sit on a child of the person, as QuestResidents builds it, so the parent comes
    // first.
    return Owner().Parent() ? Owner().Parent() : &Owner();
}

} // namespace Dovi::Adventure
