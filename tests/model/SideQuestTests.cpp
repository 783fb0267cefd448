/*
 * Tests the side quest rules: which quests are on offer, whose step a resident answers with, which
 * moves a step accepts, and what residents show afterwards. Autoplay brings a state to the wanted
 * point, with Step making one step of a quest and Quest finishing it, and the rules are then
 * called directly on play.State. Quests and residents are looked up by id in the shared content.
 */
#include "model/Autoplay.h"
#include "model/content/CaseContent.h"

#include <gmock/gmock.h>

namespace Dovi::Adventure {
namespace {

using namespace SideQuestRules;
using SideQuestContent::All;
using SideQuestContent::Find;
using SideQuestContent::Npc;
using testing::Each;
using testing::ElementsAre;

// Keeps the order of All(), which the ElementsAre checks rely on.
std::vector<std::string> OnOffer(const AdventureState& state) {
    std::vector<std::string> ids;
    for (const SideQuest& quest : All())
        if (Available(state, quest))
            ids.push_back(quest.Id);
    return ids;
}

TEST(SideQuests, OpenByTutorialDayAndPredecessor) {
    EXPECT_THAT(OnOffer({.TutorialStep = 7}), ElementsAre());
    EXPECT_THAT(OnOffer({}), ElementsAre("kpop.skincare", "dosen.loan", "invest.saham"));

    Autoplay play{.State = {.Chapter = 4, .Day = 3}};
    // One step leaves kpop.skincare begun but unfinished, so it stays on offer. Finishing
    // dosen.loan takes it off the list and opens dosen.phishing in its place.
    play.Step(*Find("kpop.skincare"));
    play.Quest(*Find("dosen.loan"));
    EXPECT_THAT(OnOffer(play.State),
                ElementsAre("case.harga", "case.wakaf", "kpop.skincare", "dosen.phishing", "invest.saham"));
}

TEST(SideQuests, ACaseComesBeforeOtherBusinessWithTheSameResident) {
    Autoplay play{.State = {.Day = 7}};
    play.Quest(*Find("dosen.loan"));
    // Resident npc:bima has steps in two quests. Once case.bon has moved on to him it goes ahead
    // of dosen.phishing, which was open first.
    EXPECT_EQ(StepAt(play.State, All(), "npc:bima").Quest, Find("dosen.phishing"));
    play.Step(*Find("case.bon"));
    EXPECT_EQ(StepAt(play.State, All(), "npc:bima").Quest, Find("case.bon"));
    EXPECT_FALSE(StepAt(play.State, All(), "npc:wati"));
}

TEST(SideQuests, AStepTakesOnlyItsOwnMove) {
    Autoplay play{.State = {.Day = 2}};
    const SideQuest& quest = *Find("case.harga");
    EXPECT_FALSE(Advance(play.State, quest, "npc:yanto"));
    EXPECT_FALSE(Place(play.State, quest, 0, 0, play.Feedback));
    // Refused moves must not leave a progress record behind, or the quest would look started.
    EXPECT_TRUE(play.State.SideQuests.empty());

    // Three steps lead to the board, which then starts with six blank places. From here talking to
    // a resident no longer advances the quest.
    for (int step = 0; step < 3; ++step)
        play.Step(quest);
    EXPECT_THAT(Progress(play.State, quest.Id)->Placements, ElementsAre(-1, -1, -1, -1, -1, -1));
    EXPECT_FALSE(Advance(play.State, quest, "npc:mira"));
    EXPECT_FALSE(Place(play.State, quest, 0, 2, play.Feedback));
    EXPECT_EQ(play.Feedback, "Langkah ini belum tersedia.");
    EXPECT_FALSE(Place(play.State, quest, 0, 1, play.Feedback));
    EXPECT_TRUE(Place(play.State, quest, 0, 0, play.Feedback));
    EXPECT_FALSE(Place(play.State, quest, 0, 0, play.Feedback));
    EXPECT_EQ(play.Feedback, "Bagian ini sudah tepat.");
    // One right placement out of six is not enough to commit. Prepare, which runs when the board
    // is opened, must keep that placement.
    EXPECT_FALSE(Commit(play.State, quest, play.Feedback));
    EXPECT_EQ(Prepare(play.State, quest).Placements[0], 0) << "reopening keeps a half-done board";
}

TEST(SideQuests, SavedPlacementsOutsideTheBoardAreCleared) {
    // Valid accepts these numbers, so the repair falls to Prepare. It blanks the whole board,
    // including the two zeros that are in range.
    AdventureState state{.SideQuests = {{.Id = "kpop.skincare", .Step = 1, .Placements = {0, 99, -7, 0}}}};
    ASSERT_TRUE(state.Valid());
    EXPECT_THAT(Prepare(state, *Find("kpop.skincare")).Placements, Each(-1));
}

TEST(Residents, ArriveWithTheirDayOrTheirQuestAndStay) {
    Autoplay play;
    // Reads play.State by reference, so the same lambda answers for the later day as well.
    const auto inTown = [&](const char* id) { return NpcVisible(play.State, *Npc(id), All()); };
    EXPECT_TRUE(inTown("npc:arga"));
    EXPECT_FALSE(inTown("npc:ratna"));
    EXPECT_FALSE(inTown("npc:mira"));

    play.Quest(*Find("invest.saham"));
    play.State.PassNight();
    EXPECT_TRUE(inTown("npc:arga") && inTown("npc:ratna") && inTown("npc:mira"));
    EXPECT_FALSE(inTown("npc:dewi"));
}

TEST(Residents, RememberACase) {
    Autoplay play{.State = {.Day = 2}};
    const QuestNpc& yanto = *Npc(CaseContent::Yanto);
    // The idle line depends on whether the case is finished: Idle before, IdleAfter once
    // case.harga is done, which also earns two hearts.
    EXPECT_EQ(IdleLine(play.State, yanto), yanto.Idle);
    play.Quest(*Find("case.harga"));
    EXPECT_EQ(IdleLine(play.State, yanto), yanto.IdleAfter);
    EXPECT_EQ(Hearts(play.State, yanto.Id), 2);

    // Hearts are held between 0 and 5, so 9 ends at 5 and -3 at 0. The negative change still
    // creates an entry for npc:joko, while a change of 0 adds none for Rini.
    AddBond(play.State, CaseContent::Mira, 9);
    AddBond(play.State, CaseContent::Joko, -3);
    AddBond(play.State, CaseContent::Rini, 0);
    EXPECT_THAT(play.State.Bonds, ElementsAre(NpcBond{"npc:mira", 5}, NpcBond{"npc:yanto", 2}, NpcBond{"npc:joko", 0}));
}

} // namespace
} // namespace Dovi::Adventure
