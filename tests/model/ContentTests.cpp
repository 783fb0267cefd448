/*
 * Holds the written content to the limits that saves and text boxes depend on. The Content tests
 * walk the chapter, quest, resident and scene tables, compare chapters with pinned outlines and
 * measure texts against two box sizes; ExpectSpoken runs raw lines through StoryLine::Parse first.
 * The Story tests then pin that parser, the lookups from an event to its scene, and an ending that
 * varies with its two arguments. The tests share no state, so they can run in any order.
 */
#include "base/Utf8.h"
#include "model/content/AdventureContent.h"
#include "model/content/CaseContent.h"
#include "model/content/Lists.h"
#include "model/content/SideQuestContent.h"
#include "model/content/StoryContent.h"

#include <gmock/gmock.h>

namespace Dovi::Adventure {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Both limits are compared with Utf8::Length rather than std::string::size, which counts bytes and
// would charge a dash such as — three times.
constexpr int DialogueBoxHolds = 200;
constexpr int StoryBoxHolds = 260;

// Uses EXPECT rather than ASSERT so that one run reports each bad line in the list, with its raw
// text. The tags are parsed away before measuring and so take up no room.
void ExpectSpoken(const std::vector<std::string>& lines, int room) {
    for (const std::string& raw : lines) {
        const StoryLine line = StoryLine::Parse(raw);
        EXPECT_FALSE(line.Speaker.empty() || line.Text.empty()) << raw;
        EXPECT_LE(Utf8::Length(line.Text), room) << raw;
    }
}

/// What a saved game relies on: each task's id, area and answers, and its board's kind and size.
std::string Outline(const AdventureChapter& chapter) {
    std::string outline;
    for (const AdventureTask& task : chapter.Tasks) {
        outline += task.Id + "@" + std::to_string(task.Area);
        // The board part is optional, so a task without one shrinks to id@area, as in c1.meal@3.
        // With a board, c1.menu@3:budget8=1201 reads as area 3, kind budget, 8 cards and the step
        // answers 1, 2, 0, 1.
        if (task.Board)
            outline += ":" + task.Kind + std::to_string(task.Board->Cards.size()) + "=";
        for (const PuzzleStep& step : task.Steps)
            outline += std::to_string(step.Answer);
        outline += ' ';
    }
    return outline;
}

TEST(Content, ChaptersKeepTheShapeThatSavedGamesReferTo) {
    // Row number - 1 belongs to chapter number. Outline puts a space after each task, the last one
    // included, so each row has to end in a space too. A mismatch here means that existing saves
    // may no longer fit the content.
    const char* const outlines[] = {
        "c1.arrival@0 c1.menu@3:budget8=1201 c1.meal@3 c1.receipt@3:match2=00 c1.resolve@3:sort4=1020 "
        "c1.offer@3:match4=0001 c1.room@3 c1.rent@4:match4=0001 c1.finale@3 ",
        "c2.arrival@0 c2.listen@0 c2.expenses@0:sort6=0012 c2.ask@1 c2.terms@0:match4=1201 c2.support@1 "
        "c2.plan@0:budget5=2010 c2.encounter@0 c2.send@0 ",
        "c3.arrival@2 c3.rules@2:inspect4=1201 c3.records@2:match4=0210 c3.listen@2 c3.plan@1:budget5=2010 "
        "c3.prepare@1 c3.encounter@1 c3.close@1 ",
        "c4.arrival@2 c4.inspect@2:inspect4=2012 c4.records@2:match4=0210 c4.hear@2 c4.packet@3:sort6=1201 "
        "c4.encounter@2 c4.label@2 c4.close@3 ",
        "c5.arrival@1 c5.claims@0:match4=1020 c5.flow@0:flow4=1201 c5.support@1 c5.verify@0:sort6=2010 c5.encounter@0 "
        "c5.decline@0 c5.epilogue@1 ",
    };
    for (int number = 1; number <= 5; ++number) {
        const AdventureChapter chapter = AdventureContent::Get(number);
        EXPECT_EQ(Outline(chapter), outlines[number - 1]);
        EXPECT_EQ(AdventureContent::SceneAreaCount(chapter), number == 2 || number == 3 ? 3 : 4);
    }
    // Counting from zero, task 7 of chapter 1 is c1.rent and task 5 is c1.offer, whose answers
    // 0001 are all within its two slots. Inserting a task earlier in the chapter shifts these
    // indices.
    EXPECT_EQ(AdventureContent::Get(1).Tasks[7].Title, "Sewa kamar — Jalan Pasar");
    EXPECT_THAT(AdventureContent::Get(1).Tasks[5].Board->Slots, ElementsAre("Tanda bahaya", "Syarat yang wajar"));
    // Chapter 7 is outside the loop above, so this is the one check here on its tasks.
    EXPECT_THAT(AdventureContent::Get(7).Tasks[6].Prerequisites, ElementsAre("c7.encounter"));
}

TEST(Content, EveryLineHasASpeakerAndFitsItsBox) {
    for (int number = 1; number <= 5; ++number) {
        const AdventureChapter& chapter = AdventureContent::Shared(number);
        ExpectSpoken(chapter.Optional, DialogueBoxHolds);
        ExpectSpoken(StoryContent::ChapterIntro(chapter).Lines, StoryBoxHolds);
        // Task texts are measured as they stand, without ExpectSpoken, so they need no speaker.
        // Outcomes is a list while the other two are single strings, hence the join.
        for (const AdventureTask& task : chapter.Tasks)
            for (const std::string& text : Lists::Join({task.Outcomes, {task.Introduction, task.Outcome}}))
                EXPECT_LE(Utf8::Length(text), DialogueBoxHolds) << text;
    }
    for (const SideQuest& quest : SideQuestContent::All())
        for (const QuestStep& step : quest.Steps)
            ExpectSpoken(Lists::Join({step.Lines, step.Outcome}), DialogueBoxHolds);
    // A resident without an IdleAfter line has Idle checked twice, which keeps both cases in one
    // call.
    for (const QuestNpc& npc : SideQuestContent::Npcs())
        ExpectSpoken({npc.Idle, npc.IdleAfter.value_or(npc.Idle)}, DialogueBoxHolds);
    for (const StoryScene& scene : StoryContent::AllScenes())
        ExpectSpoken(scene.Lines, StoryBoxHolds);
    // The arguments -1 and 0 would give the plain outro, which has none of the extra lines, so
    // other values are passed here.
    ExpectSpoken(StoryContent::DemoOutroFor(0, 1).Lines, StoryBoxHolds);
}

TEST(Content, EveryStepLeadsToSomeoneWhoIsInTownByThen) {
    for (const SideQuest& quest : SideQuestContent::All()) {
        for (const QuestStep& step : quest.Steps) {
            const QuestNpc* npc = SideQuestContent::Npc(step.Target);
            // Has to be an ASSERT: npc is dereferenced on the next lines, and a null pointer would
            // crash the run instead of failing the test.
            ASSERT_TRUE(npc) << step.Target;
            EXPECT_LE(npc->AppearsOnDay, quest.Day) << step.Objective;
            // Comparing two booleans checks both directions: a Give step must name an item, and a
            // step of another kind must not.
            EXPECT_EQ(step.Kind == Kinds::Give, step.RequiredItem.has_value()) << step.Objective;
        }
    }
    // Also checked both ways: objects have no introduction scene, and residents who are not
    // objects must have one.
    for (const QuestNpc& npc : SideQuestContent::Npcs())
        EXPECT_EQ(StoryContent::NpcIntro(npc.Id) == nullptr, npc.IsObject) << npc.Id;
    // Days 1 and 8 lie just outside the range with news, so both of its edges are covered.
    for (int day = 1; day <= 8; ++day)
        EXPECT_EQ(CaseContent::MorningNews(day).has_value(), day >= 2 && day <= 7) << day;
}

TEST(Story, LinesAreReadWithTheirTags) {
    // The first row shows blanks after the tags being dropped and a value of - being kept apart
    // from a missing tag, which stays nullopt. In the second, the later art wins and splits at its
    // first =, giving b=c; the spaced tokoh =x and the unknown lain are ignored, and only the
    // first | divides speaker from text. Without a closing bracket, as in the third row, the tags
    // are taken as part of the speaker.
    const std::pair<const char*, StoryLine> cases[] = {
        {"[art=dapur tokoh=-]  Narator|Wangi.", {"Narator", "Wangi.", "dapur", ""}},
        {"[ art=a  art=b=c tokoh =x lain=1]Raka| a|b ", {"Raka", " a|b ", "b=c"}},
        {"[art=a Raka|Gas", {"[art=a Raka", "Gas"}},
        {"[tokoh=naya]", {"", "", std::nullopt, "naya"}},
        {"Raka", {"Raka", ""}},
        {"", {}},
    };
    const auto fields = [](const StoryLine& line) {
        return std::tuple(line.Speaker, line.Text, line.Art, line.Character);
    };
    for (const auto& [raw, expected] : cases)
        EXPECT_EQ(fields(StoryLine::Parse(raw)), fields(expected)) << raw;
}

TEST(Story, ScenesAreFoundByWhatSetsThemOff) {
    using namespace StoryContent;
    // Turns a missing scene into the text none, so a failed lookup shows up as a readable mismatch
    // rather than a null dereference.
    const auto id = [](const StoryScene* scene) { return scene ? scene->Id : "none"; };
    EXPECT_EQ(id(NpcIntro("kirana")), "intro:kirana");
    EXPECT_EQ(id(MainIntro("Ustadz Farid")), "main:Ustadz Farid");
    EXPECT_EQ(id(AreaIntro("Dalam Warung Bu Siti")), "area:Dalam Warung Bu Siti");
    EXPECT_EQ(id(TaskScene("c1.offer")), "task:c1.offer");
    EXPECT_EQ(id(TaskOutro("c1.meal")), "after:c1.meal");
    EXPECT_EQ(id(OfferAftermath(0)), "aftermath:c1.offer.signed");
    EXPECT_EQ(id(OfferAftermath(2)), "aftermath:c1.offer.refused");
    // Choices run from 0 to 2, so -1 and 3 are the nearest values without a scene. c1.offer has no
    // outro of its own; what follows it is looked up by choice through OfferAftermath.
    EXPECT_FALSE(OfferAftermath(-1) || OfferAftermath(3) || TaskOutro("c1.offer"));
    EXPECT_EQ(ChapterIntro({.Number = 7}).Art, "stasiun_depan");
    EXPECT_EQ(ChapterIntro({.Number = 0}).Art, "panel_tiba");
}

TEST(Story, TheDemoEndsOnWhatThePlayerDid) {
    const std::vector<std::string>& plain = StoryContent::DemoOutro().Lines;
    EXPECT_EQ(StoryContent::DemoOutroFor(-1, 0).Lines, plain);
    // The two extra lines go in before the last plain line, so the outro still closes the same
    // way. The debt is printed with dots between thousands: 250'000 becomes Rp250.000.
    EXPECT_THAT(StoryContent::DemoOutroFor(0, 250'000).Lines,
                ElementsAre(plain[0], plain[1], plain[2], HasSubstr("untuk bunga"),
                            HasSubstr("DanaKilat berkedip lagi: utangku sudah Rp250.000."), plain[3]));
}

} // namespace
} // namespace Dovi::Adventure
