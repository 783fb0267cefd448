/*
 * Builds the screen on which the chapter cutscenes run and connects its buttons to the player
 * component. A cutscene file makes its parts with Shot and passes the whole to AddCutscenePlayer,
 * which gathers the widgets in a layout and hands both to the controller. The widgets start
 * without text or pictures of their own, since the content travels in the cutscene.
 */
#include "scenes/cutscenes/Cutscenes.h"
#include "scenes/pieces/Pieces.h"
#include "scenes/pieces/Widgets.h"

namespace Dovi::Authored {
namespace {

// The scenes share their slots, so there are as many as the scene with the most parts needs.
// Scenes of four and zero parts give four slots: the first fills the list, and the second finds it
// long enough already.
std::vector<Handle<Image>> AddSlots(RectTransform& canvas, const UI::Cutscene& cutscene) {
    std::vector<Handle<Image>> slots;
    for (const UI::CutsceneScene& scene : cutscene.Scenes)
        while (slots.size() < scene.Parts.size())
            slots.push_back(CampaignUI::Picture(canvas.AddChild("Slot"), "Panel", Whole, {}));
    return slots;
}

/// Words alone on the dark, between two golden rules.
Text& AddIntro(RectTransform& screen) {
    RectTransform& intro = Pin(screen.AddChild("Intro"), At::Middle, {0, 20}, {780, 260});
    for (const Vec2 edge : {At::Top, At::Bottom}) {
        RectTransform& rule =
            Pin(CampaignUI::Panel(intro, "Rule", Whole, PixelSkin::GoldDark), edge, Vec2(0), {300, 3});
        PinnedPicture(rule, "Coin", PixelSkin::CoinIcon(), At::Middle, Vec2(0));
    }
    // The text keeps a tenth of the height free at either end, 26 of 260, so that it stays clear
    // of the rules and their coins.
    Text& text = CenteredText(intro, "", {0, 0.1f, 1, 0.9f}, 22, PixelSkin::Cream);
    text.Style.LineHeight = 1.5f;
    return text;
}

} // namespace

// The picture is loaded here, while the cutscene is being put together, and not when its turn
// comes.
UI::CutscenePanelPart Shot(std::string_view picture, std::string speaker, std::string line, Rect crop) {
    return {Resources::LoadSprite(picture), crop, std::move(speaker), std::move(line)};
}

UI::CutscenePlayerController& AddCutscenePlayer(UI::Cutscene cutscene) {
    AddAudio();
    RectTransform& canvas = CampaignUI::Canvas("CutsceneCanvas", Layer::Scenery);
    CampaignUI::Panel(canvas, "Dark", Whole, Dusk);
    UI::CutsceneLayout layout{.SlotImages = AddSlots(canvas, cutscene)};
    Button& anywhere = Catcher(canvas, "AdvanceCatcher");

    RectTransform& screen = SafeArea(canvas);
    layout.IntroText = AddIntro(screen);
    // The root is the frame around the text, which also holds the rules and coins, so all of them
    // can be shown or hidden together.
    layout.IntroTextRoot = layout.IntroText->Owner().Parent();

    Image& box = CampaignUI::Panel(screen, "DialogueBox", Whole, Colors::White);
    layout.DialogueBox = box.Owner();
    layout.SpeakerNameText =
        CampaignUI::Text(CampaignUI::Panel(box, "SpeakerTab", Whole, Colors::White), "", Whole, 18);
    layout.DialogueText = CampaignUI::Text(box, "", Whole, 22);
    layout.DialogueText->Style.LineHeight = 1.3f;

    Button& next = LivelyButton(screen, "Lanjut", Whole, Emphasis::Primary);
    next.Owner().Name = "NextButton";
    // The player moves it by its corner; from here that lands inside the box on a screen of any width.
    next.Transform().Place({0.995f, 0.01f}, At::BottomRight, Vec2(0), Vec2(0));
    Button& skip = LivelyButton(screen, "Lewati", Whole, Emphasis::Secondary);
    Pin(skip, At::TopRight, {-24, -20}, {138, 54});
    CampaignUI::Focus(next);

    // Both arguments are moved from, so AddSlots has to read the cutscene before this, and nothing
    // below may use either of them.
    auto& player = screen.Owner().AddComponent<UI::CutscenePlayerController>(std::move(cutscene), std::move(layout));
    for (Button* button : {&next, &anywhere})
        player.Listen(button->OnClick, [&player] { player.OnNextClicked(); });
    player.Listen(skip.OnClick, [&player] { player.OnSkipClicked(); });
    return player;
}

} // namespace Dovi::Authored
