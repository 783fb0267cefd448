/*
 * Writes quest progress and bonds as display text. A quest that is neither under way nor ready to
 * begin gets no line, nor does a resident without hearts.
 */
#include "adventure/quests/QuestLines.h"

#include "model/content/Lists.h"
#include "model/content/SideQuestContent.h"
#include "model/rules/SideQuestRules.h"

#include <fmt/format.h>

namespace Dovi::Adventure {

std::string HeartText(int hearts) {
    // Pads an empty string with hearts to the given width: 3 gives three and 0 none. fmt throws on
    // a negative width, so `hearts` must lie between 0 and MaxHearts.
    const auto row = [](int count) { return fmt::format("{:♥<{}}", "", count); };
    return row(hearts) + "<color=#C4AA88>" + row(SideQuestRules::MaxHearts - hearts) + "</color>";
}

std::vector<std::string> SideQuestJournalEntries(const AdventureState& state) {
    std::vector<std::string> lines;
    for (const SideQuest& quest : SideQuestContent::All()) {
        const SideQuestProgress* progress = SideQuestRules::Progress(state, quest.Id);
        const bool hasBegun = state.Day >= quest.Day && Lists::All(quest.Requires, [&](const std::string& id) {
                                  return SideQuestRules::IsComplete(state, id);
                              });
        const char* label = quest.Mandatory ? "KASUS WARGA" : "SAMPINGAN";
        if (progress && progress->Complete) {
            lines.push_back(fmt::format("✓  {}  /  {} — selesai", label, quest.Title));
        } else if (progress || hasBegun) {
            // A quest that may begin but has no progress yet shows its first step; `at` throws if
            // the stored step is out of range.
            const QuestStep& step = quest.Steps.at(progress ? std::size_t(progress->Step) : 0);
            const QuestNpc* target = SideQuestContent::Npc(step.Target);
            lines.push_back(
                fmt::format(">  {}  /  {} — {} ({})", label, quest.Title, step.Objective, target ? target->Name : ""));
        }
    }
    for (const QuestNpc& npc : SideQuestContent::Npcs())
        if (const int hearts = SideQuestRules::Hearts(state, npc.Id); hearts > 0)
            lines.push_back(fmt::format("HUBUNGAN  /  {}  {}", npc.Name, HeartText(hearts)));
    return lines;
}

} // namespace Dovi::Adventure
