#pragma once

#include "model/content/AdventureChapter.h"

namespace Dovi::Adventure::OriginalCampaign {

/// Fills in what follows from a written chapter: the city's areas, each task's place in its title, a matching board
/// for questions that have no board of their own, and the chain that keeps the tasks in order.
void Apply(AdventureChapter& chapter);

} // namespace Dovi::Adventure::OriginalCampaign
