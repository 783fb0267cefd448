/*
 * Builds the town's people and its side quests once, on first use, and looks both up by id.
 * Investment lessons become three-step quests chained one after another, then join the fan,
 * friendship and case quests. Building the quest list calls `Npc`, which builds the list of
 * people, so the code behind `Npcs` must not call back into `All`.
 */
#include "model/content/SideQuestContent.h"

#include "model/content/CaseContent.h"
#include "model/content/Lists.h"
#include "model/content/QuestTables.h"
#include "model/content/StoryContent.h"

namespace Dovi::Adventure::SideQuestContent {
namespace {

// Names are looked up while the quest is built, so `lesson.Giver` must be in `Npcs` and
// `lesson.Card` among the cards: both results are dereferenced at once.
SideQuest Invest(const InvestmentLesson& lesson) {
    const std::string& teacher = Npc(lesson.Giver)->Name;
    const std::string& subject = StoryContent::Card(lesson.Card)->Name;
    return {
        .Id = lesson.Id,
        .Title = lesson.Title,
        .Theme = lesson.Theme,
        .Summary = "Kenalan dengan " + teacher + " dan belajar " + subject + ".",
        .Giver = lesson.Giver,
        .Steps =
            {
                {.Target = lesson.Giver, .Objective = "Kenalan dengan " + teacher, .Lines = lesson.Meet, .Bond = 1},
                {.Target = lesson.Giver,
                 .Objective = "Mini game: " + subject,
                 .Outcome = {lesson.BoardOutcome},
                 .Board = lesson.Board,
                 .Logic = 3,
                 .Sharia = 2},
                {.Target = lesson.Giver,
                 .Objective = "Dengarkan pesan " + teacher,
                 .Lines = lesson.Close,
                 .Card = lesson.Card,
                 .Bond = 1},
            },
    };
}

std::vector<SideQuest> Investments() {
    std::vector<SideQuest> chain;
    for (const InvestmentLesson& lesson : InvestmentLessons()) {
        SideQuest quest = Invest(lesson);
        // `chain.back()` is still the previous lesson here, because the push comes later. Lessons
        // A, B, C give B requiring A and C requiring B, while A gets no requirement.
        if (!chain.empty())
            quest.Requires = {chain.back().Id};
        chain.push_back(std::move(quest));
    }
    return chain;
}

} // namespace

const std::vector<QuestNpc>& Npcs() {
    static const std::vector<QuestNpc> npcs = Lists::Join({Residents(), CaseContent::Npcs()});
    return npcs;
}

const std::vector<SideQuest>& All() {
    static const std::vector<SideQuest> all = [] {
        std::vector<SideQuest> quests = Lists::Join({FanQuests(), FriendshipQuests(), Investments()});
        // Runs before the join, so it touches these three groups; the cases go in as
        // `CaseContent::All` gives them.
        std::for_each(quests.begin(), quests.end(), SettleKinds);
        return Lists::Join({CaseContent::All(), quests});
    }();
    return all;
}

const SideQuest* Find(std::string_view id) {
    return Lists::FindById(All(), id);
}

const QuestNpc* Npc(std::string_view id) {
    return Lists::FindById(Npcs(), id);
}

} // namespace Dovi::Adventure::SideQuestContent
