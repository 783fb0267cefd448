/*
 * Completes a written chapter in one pass over its tasks. Call it once a chapter, since a second
 * run would add the areas and title endings again.
 */
#include "model/content/OriginalCampaign.h"

#include "model/content/AdventureContent.h"
#include "model/content/Boards.h"

namespace Dovi::Adventure::OriginalCampaign {

void Apply(AdventureChapter& chapter) {
    using AdventureContent::CityAreas;
    // Must come before the loop, as a task's area may lie in the city: with 4 scene areas, area 4
    // is "Jalan Pasar".
    chapter.Areas.insert(chapter.Areas.end(), CityAreas.begin(), CityAreas.end());

    const AdventureTask* previous = nullptr;
    for (AdventureTask& task : chapter.Tasks) {
        task.Title += " — " + chapter.Areas[task.Area];
        if (!task.Board && !task.Steps.empty())
            task.Board = Boards::Match(task.Steps);
        // Follows the step above so that boards made from questions set the kind too.
        if (task.Board)
            task.Kind = task.Board->Kind;
        if (previous)
            task.Prerequisites = {previous->Id};
        previous = &task;
    }
}

} // namespace Dovi::Adventure::OriginalCampaign
