/*
 * Plays the steps of residents' cases: talking, solving a board, receiving an item and handing it
 * over. AfterSteps prepares a state that stands at a chosen step, the test uses the resident, and
 * the stored save is compared with the screen. Reopen starts again from that save, which shows
 * what a player would find after leaving halfway. One test reads the case content instead, to
 * prove that a full bag cannot block the cases.
 */
#include "TownLifeTest.h"

namespace Dovi::Testing {
namespace {

using namespace Adventure;
using namespace CaseContent;

class Errands : public TownLifeTest {
protected:
    // Indices from zero into the steps of Case(): the board at 3 pays the price list, and step 4
    // hands it over.
    static constexpr int RewardStep = 3, GiveStep = 4;
    static const SideQuest& Case() { return *SideQuestContent::Find("case.harga"); }
    int StoredStep() { return Stored().SideQuests.at(0).Step; }

    // Fills up to five stacks. The number in each name keeps them distinct, so they take a slot
    // each; a bag with one item gets "Oleh-oleh 1" to "Oleh-oleh 4".
    static State WithFullBag(State state) {
        while (state.Items.size() < 5)
            state.Items.push_back({"Oleh-oleh " + std::to_string(state.Items.size()), 1});
        return state;
    }

    // The mark is the last text under the point's parent. A single text is the name label alone,
    // which counts as no mark.
    static std::string MarkOver(std::string_view id) {
        const auto labels = PointOf(id).Owner().Parent()->GetComponentsInChildren<WorldText>();
        return labels.size() > 1 ? labels.back()->Content() : "";
    }
};

TEST_F(Errands, ABoardPaysItsRewardWhichIsShownOnceAndKept) {
    Open(AfterSteps(Lodger(2), Case(), RewardStep));
    Use(Mira);
    ReadOn();
    SolveBoard(*Case().Steps[RewardStep].Board);
    // Read before the dialogue goes on: the step and its reward are in the save before the player
    // has seen the notice.
    EXPECT_EQ(StoredStep(), GiveStep);
    EXPECT_THAT(Stored().Items, testing::ElementsAre(ItemStack{PriceList, 1}));
    ReadOn();
    EXPECT_TRUE(ComesToShow("Aku mendapatkan Daftar Harga Pasaran"));
    EXPECT_TRUE(Phone->Shows("Hubungan dengan"));
    Shot("item-received");

    Reopen();
    EXPECT_EQ(Game().Activity(), Activity::World);
    EXPECT_EQ(Inventory().IndexOf(PriceList), 0);
}

TEST_F(Errands, AnItemLeavesTheBagInTheSaveThatCompletesItsStep) {
    Open(WithFullBag(AfterSteps(Lodger(2), Case(), GiveStep)));
    Use(Yanto);
    Shot("give-question");
    Press("Berikan");
    ASSERT_EQ(Game().Activity(), Activity::Dialogue);
    // Sends the game to the background in the middle of the handover. The save must still hold the
    // open step and the item, so that it can be given again after reopening.
    Phone->SetBackground(true);

    Reopen();
    EXPECT_EQ(StoredStep(), GiveStep);
    Use(Yanto);
    Press("Berikan");
    ReadOn();
    EXPECT_TRUE(ComesToShow("Kasus warga selesai • " + Case().Title));
    EXPECT_TRUE(SideQuestRules::IsComplete(Stored(), Case().Id));
    EXPECT_THAT(Stored().Items,
                testing::AllOf(testing::SizeIs(4), testing::Not(testing::Contains(ItemStack{PriceList, 1}))));
}

TEST_F(Errands, AStepWaitsUntilItsRewardHasRoom) {
    const SideQuest& other = *SideQuestRules::PendingCases(Lodger(7), 1).back();
    State state = AfterSteps(Lodger(7), Case(), RewardStep);
    // Plays the other case on until it has paid an item. That item can be handed over later to
    // free a slot, which the souvenirs cannot.
    while (state.Items.empty())
        state = AfterSteps(state, other, 1);
    Open(WithFullBag(state));
    Use(Mira);
    EXPECT_TRUE(Phone->Shows("Inventory penuh, tidak bisa menambah item baru."));
    EXPECT_TRUE(Game().CanExplore());

    Use(SideQuestRules::CurrentStep(state, other)->Target);
    Press("Berikan");
    ReadOn();
    Use(Mira);
    ReadOn();
    SolveBoard(*Case().Steps[RewardStep].Board);
    EXPECT_THAT(Stored().Items, testing::Contains(ItemStack{PriceList, 1}));
}

/// Whether a step that wants room in the bag can come before this one with the same resident.
bool MayWaitForRoom(const SideQuest& quest, const QuestStep& step) {
    // Walks by address up to the quest, so it must be an element of All() itself; a copy would
    // never be reached.
    for (const SideQuest* earlier = SideQuestContent::All().data(); earlier != &quest; ++earlier)
        for (const QuestStep& rival : earlier->Steps)
            if (rival.RewardItem && rival.Target == step.Target && !Lists::Contains(quest.Requires, earlier->Id))
                return true;
    // A step that takes an item as it gives one needs no free slot.
    return step.RewardItem && !step.RequiredItem;
}

TEST_F(Errands, AFullBagAlwaysHoldsSomethingThatCanBeHandedOver) {
    Open(Lodger(1));
    const auto isLockedIn = [](const QuestStep& step) {
        const std::string& area = Session().AreaName(PointOf(step.Target).Area);
        return Game().Features()->Town.City().WestEdges.count(area) == 0;
    };

    std::set<std::string> mayBeStuck{"Voucher Promo Kereta"};
    for (const SideQuest& quest : SideQuestContent::All()) {
        std::optional<std::string> carried;
        for (const QuestStep& step : quest.Steps) {
            // Until the cases are done, a building opens for a case only.
            if (carried && (MayWaitForRoom(quest, step) || (!quest.Mandatory && isLockedIn(step))))
                mayBeStuck.insert(*carried);
            // A step that takes or gives replaces what is carried, and one that takes without
            // giving empties it. In Case(), step 3 sets the price list and step 4 clears it.
            if (step.RequiredItem || step.RewardItem)
                carried = step.RewardItem;
        }
        EXPECT_FALSE(carried) << quest.Id << " leaves its item in the bag";
    }
    // Fewer stuck items than slots means that at least one slot of a full bag can be emptied: with
    // five slots, at most four may be stuck.
    EXPECT_THAT(mayBeStuck, testing::SizeIs(testing::Lt(Inventory().Slots().size())));
}

TEST_F(Errands, AMarkAsksForWhatIsMissing) {
    State state = AfterSteps(Lodger(2), Case(), GiveStep);
    state.Items.clear();
    Open(state);
    EXPECT_EQ(MarkOver(Yanto), "?");
    EXPECT_EQ(MarkOver(Bed), "");
    Use(Yanto);
    EXPECT_TRUE(Phone->Shows(" menunggu: Daftar Harga Pasaran"));
    // Added to the live bag without reopening, so the mark itself has to follow the change.
    Inventory().AddItem(PriceList, {});
    EXPECT_EQ(MarkOver(Yanto), "!");
}

TEST_F(Errands, AnIntroductionPlaysOnceAndLeadsIntoTheStep) {
    State state = Lodger(2);
    // Exactly one entry must go, which proves that the prepared state counted the introduction as
    // seen.
    ASSERT_EQ(std::erase(state.SeenStories, StoryContent::NpcIntro(Mira)->Id), 1u);
    Open(state);
    Use(Mira);
    EXPECT_TRUE(Game().Features()->Stories.IsPlaying());
    Phone->Wait(1);
    Shot("resident-introduction");
    ReadOn();
    EXPECT_EQ(StoredStep(), 1);
    Use(Mira);
    EXPECT_FALSE(Game().Features()->Stories.IsPlaying());
}

} // namespace
} // namespace Dovi::Testing
