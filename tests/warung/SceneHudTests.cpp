/*
 * Tries single HUD and story components on a bare canvas, with only the systems that a test adds.
 * NewText supplies the labels a component writes to, Phone moves time on in frames or seconds, and
 * the checks read the labels, the log or the systems back. Much of it is about what is not there
 * yet: systems that come late, objectives without steps, a meal without its HUD or ending.
 */
#include "framework/FrameworkTest.h"
#include "framework/dialogue/DialogueManager.h"
#include "framework/story/RestaurantStoryPoint.h"
#include "framework/systems/CurrencySystem.h"
#include "framework/systems/EnergySystem.h"
#include "interface/hud/HUDController.h"
#include "interface/hud/ObjectiveUI.h"
#include "interface/hud/ScoreBalanceFeedbackUI.h"
#include "interface/kit/CampaignUI.h"

namespace Dovi::Testing {
namespace {

using Dialogue::DialogueManager;

class SceneHud : public FrameworkTest {
protected:
    Text& NewText() { return UI::CampaignUI::Text(Root, "", Whole, 14); }

    RectTransform& Root = UI::CampaignUI::Canvas("Hud", 0);
};

TEST_F(SceneHud, ItFindsSystemsThatComeLateOrAreReplaced) {
    Text &money = NewText(), &energy = NewText();
    // The HUD is added before either system exists, so it has to pick them up in a later frame.
    Root.Owner().AddComponent<UI::HUDController>(UI::HudParts{.EnergyPercentText = energy, .MoneyText = money});
    auto& first = Add<Systems::CurrencySystem>(1'500);
    Add<Systems::EnergySystem>(12.5f);
    Phone.Frames();
    EXPECT_EQ(money.Content(), "Rp 1.500");
    // 12.5 is shown as 12, not 13.
    EXPECT_EQ(energy.Content(), "12%");

    // Swaps the system under a running HUD. The label must then follow the new one, 7 + 1 = 8, and
    // not keep listening to the destroyed one.
    first.Owner().Destroy();
    Add<Systems::CurrencySystem>(7);
    Phone.Frames(2);
    Systems::CurrencySystem::Instance()->AddMoney(1);
    EXPECT_EQ(money.Content(), "Rp 8");
}

TEST_F(SceneHud, AnObjectiveMarksItsStepsAndIsNeverCompleteWithoutAny) {
    Text &title = NewText(), &progress = NewText(), &steps = NewText();
    auto& objective = Add<UI::ObjectiveUI>(UI::ObjectiveParts{title, progress, steps});
    objective.SetObjective("Makan", {"a", "b", "c"}, 1);
    // Progress counts finished steps, not the current one: at index 1 only "a" is done, "b" is
    // under way and "c" is open.
    EXPECT_EQ(progress.Content(), "1/3");
    EXPECT_EQ(steps.Content(), "<color=#7AC763FF>[OK] a</color>\n<color=#F2B033FF><b>> b</b></color>\n"
                               "<color=#FFFFFF8C>[ ] c</color>");
    // An index past the last step counts as finished.
    objective.SetCurrentStep(5);
    EXPECT_EQ(progress.Content(), "SELESAI");

    // A blank title falls back to the default, and with no steps even CompleteObjective leaves the
    // progress empty.
    objective.SetObjective(" ", {});
    objective.CompleteObjective();
    EXPECT_EQ(title.Content(), "Tujuan saat ini");
    EXPECT_EQ(progress.Content(), "");
}

TEST_F(SceneHud, OnlyAMovedBalanceIsReportedAndEachReportGetsItsFullTime) {
    Text& message = NewText();
    Root.Owner().AddComponent<UI::ScoreBalanceFeedbackUI>(message.Owner(), message);
    Authored::AddWorldServices();
    Phone.Frames();
    const auto choose = [](Dialogue::DialogueChoice choice) {
        DialogueManager::TryStart(Dialogue::MakeDialogue({{.Text = "?", .Choices = {choice}}}));
        DialogueManager::Instance()->SelectChoice(choice);
    };
    // Affinity and money alone do not move the balance, so nothing is reported.
    choose({.AffinityChange = 5, .MoneyCost = 100});
    EXPECT_FALSE(Phone.Shows("Finansial"));

    choose({.FinancialLogicChange = 10});
    // The second report comes 2 seconds into the first. It is still up 3.1 seconds later, 5.1
    // after the first began, and gone at 3.3, so the time runs afresh from the latest report.
    Phone.Wait(2);
    choose({.BalanceCorrection = 5});
    Phone.Wait(3.1f);
    EXPECT_TRUE(Phone.Shows("Pilihanmu menggeser neraca keputusan.\nFinansial 55%"));
    Phone.Wait(0.2f);
    EXPECT_FALSE(Phone.Shows("Finansial"));
}

TEST_F(SceneHud, AMealWithNoHudFadeOrEndingStillPlaysOut) {
    using Point = World::RestaurantStoryPoint;
    auto &cashier = Add<Point>(Point::PointType::Cashier), &seat = Add<Point>(Point::PointType::Seat);
    // With no story trigger in the scene, the point only logs a message.
    cashier.Interact();
    EXPECT_THAT(Phone.TakeLog(), ElementsAre("[Dovi] RestaurantStoryTrigger tidak ditemukan."));

    const auto line = [](const char* text) { return Dialogue::MakeDialogue({{.Text = text}}); };
    Add<World::RestaurantStoryTrigger>(World::RestaurantStory{
        .OrderDialogue = line("order"), .ConflictDialogue = line("conflict"), .FinishedDialogue = line("finished")});
    Phone.Frames();
    auto& energy = Add<Systems::EnergySystem>(50.f);
    auto& dialogue = Add<DialogueManager>();
    cashier.Interact();
    dialogue.SelectChoice({.EventId = "warung.order.bakso"});
    // No frame passes between the order and the check below, so the story cannot be waiting for a
    // fade to finish.
    seat.Interact();
    cashier.Interact();
    EXPECT_EQ(dialogue.CurrentLine()->Text, "conflict");
    dialogue.AdvanceDialogue();
    // The ending scene cannot be loaded here. That is logged, and the story still carries on to
    // its finished state.
    EXPECT_THAT(Phone.TakeLog(), ElementsAre(HasSubstr("'Chapter1Ending' belum tersedia")));
    // The meal has added 12 to the 50 it began with.
    EXPECT_EQ(energy.CurrentEnergy(), 62);
    cashier.Interact();
    EXPECT_EQ(dialogue.CurrentLine()->Text, "finished");
}

} // namespace
} // namespace Dovi::Testing
