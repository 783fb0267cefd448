/*
 * Plays the residents' daily life in chapter 1: who is about at which hour, where a blocked one is
 * put, how their clothes are dyed and whether their labels stay apart. Each test opens a state
 * made by TownLifeTest and then questions the live scene, mostly through the residents' points.
 * RunClockTo only moves the clock forwards, so hours are given in the order in which they come.
 */
#include "TownLifeTest.h"
#include "adventure/residents/NpcSpot.h"
#include "scenes/pieces/WorldPieces.h"

namespace Dovi::Testing {
namespace {

using namespace Adventure;
using SideQuestContent::Tini;

using Residents = TownLifeTest;

TEST_F(Residents, TheLandladyWaitsForTheRentPastHerHourAndLeavesOnlyAfterDovi) {
    // By her schedule alone she would be gone, so her presence at 19 has to come from the open
    // task.
    ASSERT_FALSE(NpcSchedule::Present(Tini, 1, DayPart::Malam));
    Open(Before("c1.rent", 1));
    RunClockTo(19);
    ASSERT_TRUE(IsAbout(Tini));
    Approach(Tini);
    EXPECT_EQ(Game().Features()->Guide.Marked(), &PointOf(Tini).Owner());

    Phone->PressKey(Key::E);
    ReadOn();
    SolveBoard(*Session().CurrentTask()->Board);
    EXPECT_TRUE(Stored().IsComplete("c1.rent"));
    // Solving the task does not remove her at once: she stays until Dovi goes to another area.
    EXPECT_TRUE(IsAbout(Tini));
    ReadOn();
    GoTo(PointOf(CaseContent::Bed).Area);
    EXPECT_FALSE(IsAbout(Tini));
}

TEST_F(Residents, TheyComeAndGoButNoPlaceIsEmptyAndNoStepIsLeftWaiting) {
    Open(Lodger(7));
    std::set<std::vector<std::string>> crowds;
    // 1 and 7 fall on the following day, so the four stops lie on both sides of midnight.
    for (const int hour : {14, 19, 1, 7}) {
        RunClockTo(hour);
        std::vector<std::string> crowd;
        std::map<int, bool> isPeopled;
        for (const QuestNpc& npc : SideQuestContent::Npcs()) {
            if (npc.IsObject || !SideQuestRules::NpcVisible(Game().State(), npc, SideQuestContent::All()))
                continue;
            // The index first enters the area as false, so an area whose residents are all away
            // stays false and fails the check below.
            isPeopled[PointOf(npc.Id).Area] |= IsAbout(npc.Id);
            if (IsAbout(npc.Id))
                crowd.push_back(npc.Id);
            else
                EXPECT_FALSE(SideQuestRules::StepAt(Game().State(), SideQuestContent::All(), npc.Id)) << npc.Id;
        }
        EXPECT_THAT(isPeopled, testing::Each(testing::Pair(testing::_, true))) << hour;
        crowds.insert(crowd);
    }
    EXPECT_EQ(crowds.size(), 4u);
}

TEST_F(Residents, ABlockedSpotMovesToTheNearestFreeRingEastFirst) {
    Open(Lodger(1));
    const Vec2 spot = Session().Spawns.at(0) + Vec2(2, 0);
    ASSERT_EQ(TryFindNpcSpot(spot), spot);
    // The strip reaches 0.1 to each side but 1.5 up and down. Points 0.4 to the east and to the
    // west are equally near, and east wins.
    Authored::AddBlocker(Rect::FromCenter(spot, {0.2f, 3}));
    EXPECT_LT(glm::distance(TryFindNpcSpot(spot).value(), spot + Vec2(0.4f, 0)), 0.001f);
    Authored::AddBlocker(Rect::FromCenter(spot, Vec2(3)));
    EXPECT_FALSE(TryFindNpcSpot(spot));
}

TEST_F(Residents, EachWearsTheirTintOnClothesAndNotOnSkin) {
    Open(Lodger(7));
    const ChapterCast cast{Authored::Cast::All()};
    const Color32 skins[] = {Color32::Hex(0xe8bb89), Color32::Hex(0xd9a270)};
    for (const QuestNpc& npc : SideQuestContent::Npcs()) {
        if (npc.IsObject || !npc.Tint)
            continue;
        const auto& body = *PointOf(npc.Id).Owner().Parent()->GetComponent<SpriteRenderer>();
        const auto worn = body.Picture.Source->Pixels().Pixels;
        const auto lent = cast.WithArt(*npc.Placeholder)->WorldSprite.Source->Pixels().Pixels;
        int drawn = 0, dyed = 0, dyedSkin = 0;
        for (std::size_t i = 0; i < lent.size(); ++i) {
            drawn += lent[i].A > 0;
            dyed += worn[i] != lent[i];
            dyedSkin += worn[i] != lent[i] && Lists::Contains(skins, lent[i]);
        }
        EXPECT_GT(dyed, drawn / 10) << npc.Id;
        EXPECT_EQ(dyedSkin, 0) << npc.Id;
        // The dye must sit in the pixels, because a sprite tint would colour the skin as well.
        EXPECT_EQ(body.Tint, Colors::White) << npc.Id;
    }
}

TEST_F(Residents, NoLabelTouchesAnother) {
    Open(Lodger(7));
    // Residents who are away at this hour are switched on too, so that their labels are compared
    // as well.
    for (WorldText* label : Scenes::FindAll<WorldText>(Inactive::Include))
        if (label->Owner().Parent() && label->Owner().Parent()->Name.starts_with("QuestNpc"))
            label->Owner().Parent()->SetActive(true);

    const WorldView view = CurrentWorldView();
    const auto labels = Scenes::FindAll<WorldText>();
    for (const WorldText* label : labels)
        for (const WorldText* other : labels)
            if (label->Owner().Parent() != other->Owner().Parent()) {
                EXPECT_FALSE(label->ScreenBounds(view).Overlaps(other->ScreenBounds(view)))
                    << label->Content() << " and " << other->Content();
            }
}

} // namespace
} // namespace Dovi::Testing
