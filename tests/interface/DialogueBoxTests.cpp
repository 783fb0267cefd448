/*
 * Drives the dialogue box with keys, clicks and buttons and reads back its texts, its size and the
 * place of its portrait. Say starts a dialogue through the manager, which the box follows. Typed
 * and Part then look into the scene for what the player would see, while Stick stands in for the
 * joystick that the box hides as long as it is open.
 */
#include "interface/InterfaceTest.h"
#include "scenes/pieces/WorldPieces.h"

namespace Dovi::Testing {
namespace {

using namespace Dialogue;

struct DialogueBox : InterfaceTest {
    // The box comes first, so that it has to wait for its manager.
    DialogueBox() {
        Authored::AddDialogueBox({.JoystickRoot = Stick});
        Authored::AddWorldServices();
        Phone.Frames();
    }

    static void Say(std::vector<DialogueLine> lines) {
        DialogueManager::Instance()->StartDialogue(MakeDialogue(std::move(lines)));
    }

    static int Typed(std::string_view line) {
        for (const Text* text : Scenes::FindAll<Text>())
            if (text->Content() == line)
                return std::min(text->VisibleCharacters, text->CharacterCount());
        return 0;
    }

    static RectTransform& Part(std::string_view name) {
        return *Scenes::FindByName(name)->GetComponent<RectTransform>();
    }

    GameObject& Stick = GameObject::Create("Stick");
};

TEST_F(DialogueBox, TypesAtItsPaceAndAPressFinishesBeforeItAdvances) {
    const std::string line(40, 'a');
    Say({{.Text = line}, {.Text = "Kedua"}});
    EXPECT_FALSE(Stick.IsActive());
    // Comes right after the opening and must not finish the line: 28 frames later only 21 of 40
    // characters are there.
    Phone.PressKey(Key::E);
    Phone.Frames(28);
    EXPECT_EQ(Typed(line), 21);

    Phone.PressKey(Key::Space);
    EXPECT_EQ(Typed(line), 40);
    // The line is complete by now, so this press moves on instead of finishing it.
    Phone.Click({640, 100});
    Phone.Wait(0.2f);
    EXPECT_EQ(Typed("Kedua"), 5);
    Press("Lanjut");
    EXPECT_THAT(Phone.Buttons(), testing::IsEmpty());
    EXPECT_TRUE(Stick.IsActive());
}

TEST_F(DialogueBox, OnlyAnAnswerLeavesAQuestionAndARefusalStaysUntilThen) {
    Say({{.Text = "Mau apa?",
          .Choices = {{.ChoiceText = "Mahal", .NextLineIndex = 1, .MoneyCost = 9'000'000},
                      {.ChoiceText = "Gratis", .NextLineIndex = 1}}},
         {.Text = "Silakan"}});
    Phone.Wait(0.5f);
    // Fetched anew for each check, because a button found earlier would not show later changes.
    const auto backdrop = [&] { return Phone.FindButton("AdvanceCatcher").value(); };
    EXPECT_TRUE(backdrop().Enabled && !backdrop().TakesPresses());
    const std::size_t texts = Phone.Texts().size();
    // With two answers, the key for a third has nothing to choose, and the general keys must not
    // slip past the question.
    for (const Key key : {Key::Space, Key::Enter, Key::E, Key::Digit3})
        Phone.PressKey(key);
    Phone.Tap({640, 100});
    Press("Mahal");
    EXPECT_TRUE(Phone.Shows("Mau apa?"));
    // One text more is the refusal. It is gone once the free answer has led to the next line.
    EXPECT_EQ(Phone.Texts().size(), texts + 1);

    Phone.PressKey(Key::Digit2);
    EXPECT_THAT(Phone.Texts(), ElementsAre(testing::Field(&SeenText::Content, "Silakan"), testing::_));
    EXPECT_TRUE(backdrop().TakesPresses());
}

TEST_F(DialogueBox, GrowsWithItsAnswersUpToALimitAndTheLastIsReachedByTab) {
    const auto heightFor = [&](std::size_t answers) {
        Say({{.Text = "?", .Choices = std::vector<DialogueChoice>(answers, {.ChoiceText = "Ya"})}});
        return Part("Dialogue_Panel").Size().y;
    };
    EXPECT_EQ(heightFor(0), 180);
    const float three = heightFor(3);
    // Each further answer adds 60 until the panel stops at 460, which ten answers would otherwise
    // exceed.
    EXPECT_EQ(heightFor(4) - three, 60);
    EXPECT_EQ(heightFor(10), 460);

    Phone.Wait(1);
    // Shift makes Tab step backwards, which leads to the last answer; Enter then chooses it and
    // ends the dialogue.
    Phone.Hold(Key::LeftShift);
    Phone.PressKey(Key::Tab);
    Phone.PressKey(Key::Enter);
    EXPECT_FALSE(DialogueManager::AnyActive());
}

TEST_F(DialogueBox, APortraitEntersAgainOnlyAfterALineWithoutIt) {
    CharacterData speaker;
    speaker.Portrait = UI::PixelSkin::Disc();
    // Holds only the address of the speaker, who therefore has to outlive the dialogue.
    const DialogueLine spoken{.SpeakerData = &speaker};
    Say({spoken, spoken, {}, spoken});
    Phone.Wait(0.5f);
    const float rest = Part("Portrait").Position.x;
    DialogueManager::Instance()->AdvanceDialogue();
    EXPECT_EQ(Part("Portrait").Position.x, rest);
    // This step shows the line without a speaker. No frame passes before the position is read, so
    // the returning portrait is still at the start of its slide.
    DialogueManager::Instance()->AdvanceDialogue();
    DialogueManager::Instance()->AdvanceDialogue();
    EXPECT_GT(Part("Portrait").Position.x, rest + 60);
}

} // namespace
} // namespace Dovi::Testing
