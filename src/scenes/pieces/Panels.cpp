/*
 * Builds the quit question, the travel question, the cash machine panel and the fade card, and
 * puts on each canvas the component that drives it. A popup begins as an unseen canvas; its
 * widgets are laid out first, because the component takes the CanvasGroup and those widgets as
 * arguments. The buttons get no action here, so a press by itself gives just the click and the
 * swell, and the rest is left to the component. The fade card's order, 90, puts it above the
 * popups at 60.
 */
#include "scenes/pieces/Pieces.h"
#include "scenes/pieces/Widgets.h"

namespace Dovi::Authored {
namespace {

/// A canvas that starts unseen and lets every pointer through.
CanvasGroup& HiddenCanvas(std::string name, int order) {
    // The group goes on the canvas's own object, which is also where the callers later add their
    // component through Owner().
    auto& group = CampaignUI::Canvas(std::move(name), order).Owner().AddComponent<CanvasGroup>();
    group.Alpha = 0;
    group.BlocksRaycasts = false;
    return group;
}

/// A framed card in the middle of a dimmed screen.
RectTransform& Card(CanvasGroup& popup, Vec2 size) {
    CampaignUI::Panel(popup, "Shade", Whole, Dusk.WithAlpha(0.66f), true);
    return Pin(CampaignUI::Picture(popup, "Card", Whole, PixelSkin::Panel()), At::Middle, Vec2(0), size);
}

struct Question {
    Text& Message;
    Button &Confirm, &Cancel;
};

// Both buttons are 0.4 of the card wide, 228 of its 570 units, with a gap of 0.04 between them.
Question Ask(CanvasGroup& popup, std::string_view message, std::string_view yes, std::string_view no) {
    RectTransform& card = Card(popup, {570, 270});
    Text& text = CenteredText(card, message, {0.06f, 0.42f, 0.94f, 0.9f}, 26, PixelSkin::TextDark);
    text.Owner().Name = "MessageText";
    return {text, LivelyButton(card, yes, {0.08f, 0.14f, 0.48f, 0.37f}, Emphasis::Primary),
            LivelyButton(card, no, {0.52f, 0.14f, 0.92f, 0.37f}, Emphasis::Secondary)};
}

/// The machine's green display, and the text on it.
Text& AtmDisplay(RectTransform& card) {
    constexpr Color Glass = Color::Hex(0x1E4A52), Glow = Color::Hex(0xD6E487);
    Image& bezel = CampaignUI::Picture(card, "Display", {0.07f, 0.55f, 0.93f, 0.77f}, PixelSkin::PhoneFrame());
    Image& glass = CampaignUI::Panel(bezel, "Glass", Whole, Glass);
    glass.Transform().Inset(5 * PixelSkin::PixelScale);
    return CenteredText(glass, "", Whole, 30, Glow);
}

} // namespace

UI::QuitConfirmationUI& AddQuitConfirmation() {
    CanvasGroup& popup = HiddenCanvas("QuitConfirmPopup", Layer::Panels);
    const Question question = Ask(popup, "Yakin mau keluar dari permainan?", "Ya, keluar", "Batal");
    return popup.Owner().AddComponent<UI::QuitConfirmationUI>(popup, question.Confirm, question.Cancel);
}

UI::TravelConfirmationUI& AddTravelConfirmation() {
    CanvasGroup& popup = HiddenCanvas("TravelConfirmPopup", Layer::Panels);
    // The message starts empty and is handed over with the buttons, unlike the fixed text of the
    // quit question.
    const Question question = Ask(popup, "", "Ya", "Tidak");
    return popup.Owner().AddComponent<UI::TravelConfirmationUI>(popup, question.Message, question.Confirm,
                                                                question.Cancel);
}

UI::AtmUI& AddAtmPanel() {
    constexpr float RowLeft = 0.07f, RowWidth = 0.86f, Gap = 0.025f;
    CanvasGroup& popup = HiddenCanvas("AtmPanel", Layer::Panels);
    RectTransform& card = Card(popup, {660, 450});
    CenteredText(card, "ATM Cempaka", {0.07f, 0.79f, 0.93f, 0.93f}, 30, PixelSkin::TextDark);
    Text& balance = AtmDisplay(card);
    CenteredText(card, "Mau tarik tunai berapa?", {0.07f, 0.43f, 0.93f, 0.54f}, 20, PixelSkin::Accent);

    std::vector<Handle<Button>> offers;
    // One Gap is added to the row before dividing, since the last button needs none after it. With
    // four amounts the pitch is 0.885 / 4 = 0.22125, a button is 0.19625 wide, and the last one
    // ends at 0.93, level with the display.
    const float pitch = (RowWidth + Gap) / float(UI::AtmUI::DefaultAmounts.size());
    for (const int amount : UI::AtmUI::DefaultAmounts) {
        const float left = RowLeft + pitch * float(offers.size());
        // Pushed in the order of DefaultAmounts, so a button's index in `offers` is also the index
        // of its amount.
        offers.push_back(LivelyButton(card, Systems::CurrencySystem::FormatRupiah(amount),
                                      {left, 0.26f, left + pitch - Gap, 0.42f}, Emphasis::Primary));
    }
    Button& close = LivelyButton(card, "Tutup", {0.33f, 0.08f, 0.67f, 0.21f}, Emphasis::Secondary);
    return popup.Owner().AddComponent<UI::AtmUI>(popup, balance, close, std::move(offers));
}

UI::SceneFadeController& AddFadeCard() {
    CanvasGroup& card = HiddenCanvas("FadeCard", Layer::FadeCard);
    CampaignUI::Panel(card, "Night", Whole, Dusk, true);
    Text& caption =
        CenteredText(card, UI::SceneFadeController::DefaultFadeText, {0.1f, 0.35f, 0.9f, 0.65f}, 34, PixelSkin::Cream);
    return card.Owner().AddComponent<UI::SceneFadeController>(card, caption);
}

} // namespace Dovi::Authored
