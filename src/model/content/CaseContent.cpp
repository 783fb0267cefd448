/*
 * Builds the cases on first use and keeps them for the rest of the run. `MorningNews` searches
 * that same table.
 */
#include "model/content/CaseContent.h"

#include "model/content/Lists.h"
#include "model/content/QuestTables.h"

namespace Dovi::Adventure::CaseContent {
namespace {

// Sets what all cases have in common, so the written ones can leave it out.
SideQuest Case(SideQuest quest) {
    quest.Chapter = Chapter;
    quest.Mandatory = true;
    SettleKinds(quest);
    return quest;
}

} // namespace

const std::vector<SideQuest>& All() {
    static const std::vector<SideQuest> cases = {
        Case(HiddenPrice()), Case(EndowedLand()), Case(SmallChange()),
        Case(ClubCash()),    Case(LateWage()),    Case(ShopTab()),
    };
    return cases;
}

std::optional<std::string> MorningNews(int day) {
    const SideQuest* quest = Lists::FindBy(All(), &SideQuest::Day, day);
    // Empty both when no case has this day and when the case has no news.
    return quest ? quest->News : std::nullopt;
}

} // namespace Dovi::Adventure::CaseContent
