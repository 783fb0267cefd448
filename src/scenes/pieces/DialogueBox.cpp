/*
 * Builds the dialogue box with its portrait, line of text, answers, status line and next button,
 * and hands them to the DialogueUI on the canvas. Answer is passed along as a function, so that
 * the interface can make answer buttons in the container as it needs them. The measures in Metrics
 * are used for the layout here and given to the interface as well, which keeps the two in
 * agreement.
 */
#include "scenes/pieces/Pieces.h"
#include "scenes/pieces/Widgets.h"

namespace Dovi::Authored {
namespace {

constexpr float SideMargin = 30;
constexpr float PortraitSize = 240;
constexpr int KeyedAnswers = 3;

// Taller answers than the least, for thumbs, and room under them for a refusal.
constexpr UI::ChoiceMetrics Metrics{
    .ChoiceTopReservedSpace = 86, .ChoiceBottomPadding = 50, .MinChoiceButtonHeight = 52};

// The index counts from 0 and the number shown from 1. Answers past the third get no number, but
// their text keeps the same left margin, so all of them line up.
Button& Answer(RectTransform& container, int index) {
    constexpr float KeyColumn = 56;
    Button& button = CampaignUI::Button(container, "Jawaban", Whole, {});
    button.Owner().AddComponent<LayoutElement>();

    Text& label = CampaignUI::Label(button);
    label.Style.Size = 19;
    label.Style.Alignment = Align::Left;
    label.Style.Margin = {KeyColumn, 2, 16, 4};

    if (index < KeyedAnswers) {
        Image& key = CampaignUI::Panel(button, "Key", Whole, PixelSkin::OrangeShade);
        // The key covers 14 to 44 from the left, which leaves 12 before the text begins at 56.
        Pin(key, {0, 0.5f}, {14, 1}, {30, 28});
        CenteredText(key, std::to_string(index + 1), Whole, 17, PixelSkin::TextLight).Style.Margin = {};
    }
    return button;
}

Text& TopLeftText(RectTransform& panel, int size) {
    Text& text = CampaignUI::Text(panel, "", Whole, size);
    text.Style.Alignment = Align::TopLeft;
    text.Style.Margin = {};
    return text;
}

} // namespace

UI::DialogueUI& AddDialogueBox(const UI::DialogueHud& hud) {
    RectTransform& canvas = CampaignUI::Canvas("DialogueCanvas", Layer::DialogueBox);
    Button& catcher = Catcher(canvas, "AdvanceCatcher");

    RectTransform& panel = CampaignUI::Panel(SafeArea(canvas), "Dialogue_Panel", Whole, Colors::White);
    // The anchors are set after Place and give the panel 82 percent of the width, from 0.09 to
    // 0.91. The width of 0 therefore means nothing added to that span.
    panel.Place(At::Bottom, At::Bottom, {0, 18}, {0, Metrics.NormalPanelHeight}).Anchor = {0.09f, 0, 0.91f, 0};

    Image& portrait = CampaignUI::Picture(panel, "Portrait", Whole, {});
    // Stands on the panel's top edge, held by its bottom centre. Half of 240 plus 18 puts that
    // point 138 from the right, so 18 stays free beside the portrait.
    portrait.Transform().Place(At::TopRight, At::Bottom, {-PortraitSize / 2 - 18, 0}, Vec2(PortraitSize));

    Text& line = TopLeftText(panel, 19);
    line.Style.LineHeight = 1.3f;
    line.Transform().Stretch(Whole, {SideMargin, 22}, {-SideMargin, 0});

    Text& status = TopLeftText(panel, 18);
    status.Style.Alignment = Align::Left;
    // Takes the strip from 18 to 48 above the panel's bottom, ending 2 below the answers, which
    // begin at 50. A change to the bottom padding moves both.
    status.Transform().Stretch({0, 0, 1, 0}, {SideMargin, 18}, {-SideMargin, Metrics.ChoiceBottomPadding - 2});

    RectTransform& answers = panel.AddChild("Choices");
    answers.Stretch(Whole, {SideMargin, Metrics.ChoiceBottomPadding}, {-SideMargin, -Metrics.ChoiceTopReservedSpace});
    // Stacks the answers, which is why Answer gives its button a LayoutElement.
    answers.Owner().AddComponent<VerticalLayout>(Metrics.ChoiceButtonSpacing);

    Button& next = CampaignUI::Button(panel, "Lanjut", Whole, {});
    // Takes the button out of navigation, so that moving between the answers doesn't land on it.
    next.Navigable = false;
    Pin(next, At::BottomRight, {-24, 24}, {140, 46});

    return canvas.Owner().AddComponent<UI::DialogueUI>(UI::DialogueBoxParts{
        .DialogueBoxRoot = panel.Owner(),
        .PanelRect = panel,
        .SpeakerNameText = CampaignUI::Text(panel, "", Whole, 17),
        .DialogueText = line,
        .ChoiceStatusText = status,
        .PortraitImage = portrait,
        .NextButton = next,
        .AdvanceCatcherButton = catcher,
        .ChoiceButtonTemplate = Answer,
        .ChoiceButtonContainer = answers,
        .Hud = hud,
        .AudioManager = Core::AudioManager::Instance(),
        .ButtonClickSfx = ClickSfx,
        .Metrics = Metrics,
    });
}

} // namespace Dovi::Authored
