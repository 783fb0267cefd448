/*
 * Plays dialogues and node scripts next to a real player and checks what is heard, in which order,
 * and whether the player is held meanwhile. In the fixture, displayed lines, refused choices and
 * the end of a dialogue all go into one list, so the order between text and events can be stated
 * exactly. A conversation locks the player from its first line and lets go when it ends. Choices
 * with a price take effect as a whole or not at all.
 */
#include "FrameworkTest.h"

#include "framework/characters/NPCController.h"
#include "framework/dialogue/DialogueManager.h"
#include "framework/dialogue/DoviScriptDialogueRunner.h"
#include "framework/systems/CurrencySystem.h"
#include "framework/systems/ScoreSystem.h"
#include "interface/kit/CampaignEvents.h"
#include "scenes/cast/Extras.h"

namespace Dovi::Testing {
namespace {

using namespace Dialogue;
using namespace Authored;
using Core::GameManager;
using Core::GameState;

class Conversation : public FrameworkTest {
protected:
    // The members below are built before this body runs, so Manager already exists when the
    // handlers are attached.
    Conversation() {
        Add<GameManager>();
        Manager.OnLineDisplayed.Add([this](const DialogueLine& line) { Heard.push_back(line.Text); });
        Manager.OnChoiceRejected.Add([this](const std::string& reason) { Heard.push_back(reason); });
        Hear(Manager.OnDialogueEnded, "ended");
    }

    Player::PlayerController& Hero = AddPlayer({0, 0});
    DialogueManager& Manager = Add<DialogueManager>();
};

TEST_F(Conversation, AResidentSpeaksWithHerOwnFaceOnlyWhereOneIsDrawn) {
    std::map<std::string, Sprite> faces;
    for (const CharacterData* speaker : ChapterSpeakers())
        faces[speaker->CharacterName] = speaker->Portrait;
    // A speaker missing from the chapters would make at() throw, so an empty portrait cannot be
    // mistaken for an absent speaker.
    EXPECT_TRUE(faces.at("Bu Tini"));
    EXPECT_NE(faces.at("Bu Tini"), faces.at("Bu Siti"));
    EXPECT_FALSE(faces.at("Penjual"));
}

TEST_F(Conversation, FollowsItsJumpsAndFreesThePlayerBeforeSayingSo) {
    // Asks about the player from inside the completion event, to prove that the lock is already
    // gone when others hear of it.
    Manager.OnDialogueCompleted.Add(
        [&](const DialogueRef&) { Heard.push_back(Hero.InputBlocked() ? "held" : "free"); });
    const Subscription bus =
        UI::CampaignEvents::Completed().Subscribe([&](const std::string& id) { Heard.push_back(id); });
    // The jumps run from index 0 to 2 and then to 1, whose target 9 lies past the last line and so
    // ends the dialogue.
    Manager.StartDialogue(MakeDialogue(
        {{.Text = "a", .NextLineIndex = 2}, {.Text = "b", .NextLineIndex = 9}, {.Text = "c", .NextLineIndex = 1}},
        "done"));
    EXPECT_TRUE(Hero.MovementLocked());

    GameManager::Enter(GameState::Paused);
    // Ignored while the game is paused: only the first line has been heard.
    Manager.AdvanceDialogue();
    EXPECT_THAT(TakeHeard(), ElementsAre("a"));

    GameManager::Enter(GameState::Dialogue);
    // Three steps are enough to show "c" and "b" and to end. The fourth must not end the dialogue
    // twice.
    for (int i = 0; i < 4; ++i)
        Manager.AdvanceDialogue();
    EXPECT_THAT(TakeHeard(), ElementsAre("c", "b", "ended", "free", "done"));

    Manager.StartDialogue(MakeDialogue({}));
    EXPECT_THAT(Phone.TakeLog(), ElementsAre(HasSubstr("DialogueData kosong")));
}

TEST_F(Conversation, AChoiceTakesEffectOnlyOncePaidFor) {
    const DialogueChoice order{
        .AffinityChange = 250, .MoneyCost = 12'000, .FinancialLogicChange = 20, .BalanceCorrection = 5};
    CharacterData host, guest;
    auto& score = Add<Systems::ScoreSystem>();
    Manager.StartDialogue(MakeDialogue({{.SpeakerData = &guest, .Text = "?", .Choices = {order}}}), &host);

    // A line with choices does not move on by itself, so this adds nothing to what is heard.
    Manager.AdvanceDialogue();
    Manager.SelectChoice(order);
    // One rupiah short of the 12,000 asked. Both refusals leave the line open, so the same choice
    // can be tried again.
    auto& money = Add<Systems::CurrencySystem>(11'999);
    Manager.SelectChoice(order);
    EXPECT_THAT(TakeHeard(), ElementsAre("?", HasSubstr("Sistem uang belum siap"),
                                         "Uang tunai kurang Rp 1. Pilih menu lain atau tarik tunai di ATM."));

    money.AddMoney(1);
    Manager.SelectChoice(order);
    EXPECT_THAT(TakeHeard(), ElementsAre("ended"));
    EXPECT_EQ(money.CurrentMoney(), 0);
    EXPECT_FLOAT_EQ(score.CurrentFinancialLogic(), 65);
    // 250 points make two levels, with 50 left over. They go to the host given to StartDialogue,
    // not to the guest who spoke the line.
    EXPECT_EQ(host.RelationshipLevel(), 2);
    EXPECT_EQ(host.AffinityPoints(), 50);
    EXPECT_EQ(guest.AffinityPoints(), 0);
}

TEST_F(Conversation, OneBegunFromAnAnswerIsNotCutShortByThatAnswer) {
    // Starts a new dialogue while the old choice is still being carried out. The old one must not
    // go on to close the new one, so no "ended" is heard and the player stays locked.
    Manager.OnChoiceSelected.Add(
        [&](const DialogueChoice&) { Manager.StartDialogue(MakeDialogue({{.Text = "next"}})); });
    Manager.StartDialogue(MakeDialogue({{.Text = "?", .Choices = {{.ChoiceText = "Ya"}}}}));
    Manager.SelectChoice(Manager.CurrentLine()->Choices[0]);
    EXPECT_THAT(TakeHeard(), ElementsAre("?", "next"));
    EXPECT_TRUE(Hero.MovementLocked());
}

TEST(Affinity, NeverLosesALevelAndNeedsAtLeastAPointForOne) {
    // A level that costs 0 points is treated as costing 1, so 3 points give 3 levels. Losing 50
    // then takes the points below zero but leaves the level.
    CharacterData character(0);
    character.AddAffinity(3);
    character.AddAffinity(-50);
    EXPECT_EQ(character.RelationshipLevel(), 3);
    EXPECT_EQ(character.AffinityPoints(), -50);
}

TEST_F(Conversation, AnNpcFacesThePlayerUntilAWhileAfterTheLastWord) {
    GameObject& naya = AddNpc(Person::Naya, {1, 0}, MakeDialogue({{.Text = "Hai"}}));
    // She stands at x = 1 and the player at 0, so facing the player means the westward picture,
    // index 6.
    const auto facesWest = [&] {
        return naya.GetComponent<SpriteRenderer>()->Picture == Cast::Facings(Person::Naya)[6];
    };
    // The second talk begins 1.5 seconds after the first one ended, while she is still turned. The
    // 3 seconds inside it show that the first talk's countdown does not run out during the second.
    for (int talk = 0; talk < 2; ++talk) {
        Phone.PressKey(Key::E);
        Phone.Wait(3);
        EXPECT_TRUE(facesWest());
        Manager.AdvanceDialogue();
        Phone.Wait(1.5f);
        EXPECT_TRUE(facesWest());
    }
    // Together with the 1.5 seconds above this makes 2 since the last word, after which she turns
    // away.
    Phone.Wait(0.5f);
    EXPECT_FALSE(facesWest());
    EXPECT_TRUE(Phone.WaitUntil([&] { return !naya.GetComponent<Animator>()->IsEnabled(); }, 15))
        << "she glances about";
}

TEST_F(Conversation, AScriptHoldsThePlayerFromItsFirstNodeToItsLast) {
    // Start jumps to End and End to Ring, which has no text and only jumps to itself. The runner
    // has to finish there instead of circling for ever.
    auto& runner = Add<ScriptRunner>("# Start\nNaya | Pagi!\n> End\n\n# End\nSampai nanti.\n> Ring\n# Ring\n> Ring");
    runner.OnLine.Add([&](const ScriptLine& line) { Heard.push_back(line.Speaker + ":" + line.Text); });
    auto& bridge = runner.Owner().AddComponent<DoviScriptDialogueRunner>();

    // An unknown node is logged and must not leave the player locked with nothing to end the lock.
    bridge.StartDialogue("Missing");
    EXPECT_THAT(Phone.TakeLog(), ElementsAre(HasSubstr("Missing")));
    EXPECT_FALSE(Hero.InputBlocked());

    bridge.StartDialogue("Start");
    runner.Continue();
    // The script is now in its second node, so the hold has lasted across the jump.
    EXPECT_TRUE(bridge.IsRunning() && Hero.MovementLocked() && GameManager::IsIn(GameState::Dialogue));
    runner.Continue();
    EXPECT_THAT(TakeHeard(), ElementsAre("Naya:Pagi!", ":Sampai nanti."));
    EXPECT_FALSE(bridge.IsRunning() || Hero.InputBlocked());
}

} // namespace

} // namespace Dovi::Testing
