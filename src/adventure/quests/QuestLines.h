#pragma once

#include "model/rules/AdventureState.h"

namespace Dovi::Adventure {

/// Five hearts as rich text, the missing ones muted.
std::string HeartText(int hearts);

/// The journal's lines of quests, beginning "✓" when done and ">" when open, and then of bonds.
std::vector<std::string> SideQuestJournalEntries(const AdventureState& state);

} // namespace Dovi::Adventure
