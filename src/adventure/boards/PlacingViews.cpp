/*
 * Draws the two boards on which cards are dealt with one by one: examining the details of a
 * picture, and sorting cards into slots. In an inspection one click places a card at once. Sorting
 * takes two clicks, and the selected card is kept by the caller and handed back in for the next
 * drawing. Both give finished cards the same mark and the same green slip.
 */
#include "adventure/boards/BoardView.h"

namespace Dovi::Adventure {
namespace {

constexpr char DoneMark[] = "Sudah • ";

// With more cards than this, a row is too low for two lines of the usual size.
constexpr int RoomyRows = 3;
constexpr Color DoneTint{0.8f, 0.93f, 0.74f}, ExhibitFrame{0.3f, 0.32f, 0.3f};

// Divides one fixed height among the rows, so cards and slots fill equally tall columns even when
// their numbers differ. Three rows are about 0.143 each, and the last one ends at 0.23 for any
// count.
Anchors Row(float left, float right, int index, int count) {
    const float height = 0.43f / float(count), bottom = 0.66f - height * float(index + 1);
    return {left, bottom, right, bottom + height - 0.008f};
}

/// A slip of paper, which leaves more room for its words than a button's frame; green once it is dealt with.
void StyleAsSlip(Button& button, bool done) {
    Skin::StyleButton(button, true);
    Image& face = *button.Owner().GetComponent<Image>();
    face.Picture = Skin::Slot();
    face.Tint = done ? DoneTint : Colors::White;
    button.Shades.Disabled = Colors::White;
    // A slip that is dealt with still reads in full: it is a record, not a button out of use.
    button.Shades.DisabledLabelAlpha = 1;
}

} // namespace

void DrawInspection(const BoardView& view, const Exhibit& exhibit) {
    constexpr float PlateHeight = 28;
    // The extra child marks out the room available; the fitter then sizes the frame inside it to
    // the picture's proportions.
    Image& frame = Kit::Panel(view.Card.AddChild("Exhibit", {0.05f, 0.29f, 0.52f, 0.64f}), Whole, ExhibitFrame);
    frame.Owner().AddComponent<AspectFitter>(AspectFitter::Mode::FitInParent, exhibit.Picture.AspectRatio());
    // The inset leaves a thin rim of the frame's colour around the picture.
    Kit::Frame(frame, Whole, exhibit.Picture).Transform().Inset(3);
    if (!exhibit.Name.empty()) {
        RectTransform& plate =
            Kit::Panel(frame, Whole, ExhibitFrame).Transform().Stretch({0, 0, 1, 0}, {0, -PlateHeight}, Vec2(0));
        Kit::Text(plate, exhibit.Name, {0, 0, 0.55f, 1}, 18, Kit::Paper);
        Kit::Text(plate, exhibit.Marks, {0.55f, 0, 1, 1}, 18, Kit::Paper, Align::Right);
    }
    for (int card = 0; card < view.CardCount(); ++card) {
        // An inspection has a single outcome, slot 0, so a card is either placed there or not yet
        // examined.
        const bool examined = view.Placements[card] == 0;
        const float bottom = 0.55f - 0.09f * float(card);
        Button& button =
            view.On.Button(view.Card, (examined ? DoneMark : "Periksa: ") + view.Board.Cards[card],
                           {0.56f, bottom, 0.96f, bottom + 0.078f}, [place = view.Place, card] { place(card, 0); });
        if (examined)
            StyleAsSlip(button, true);
    }
}

void DrawSorting(const BoardView& view, int selectedCard, const std::function<void(int)>& select,
                 const std::function<void(int)>& chooseSlot) {
    const ActivityBoard& board = view.Board;
    for (int card = 0; card < view.CardCount(); ++card) {
        // Only the right slot counts as done; a card placed in a wrong one still looks open and
        // can be selected again.
        const bool done = view.Placements[card] == board.Answers[card];
        const char* mark = done ? DoneMark : card == selectedCard ? "> " : "";
        Button& button = view.On.Button(view.Card, mark + board.Cards[card], Row(0.04f, 0.51f, card, view.CardCount()),
                                        [select, card] { select(card); });
        // The selected card keeps the ordinary button look, which sets it apart from the slips
        // around it.
        if (card != selectedCard)
            StyleAsSlip(button, done);
        // A card in its right slot can no longer be picked up from here.
        button.Interactable = !done;
        if (view.CardCount() > RoomyRows)
            UI::CampaignUI::Label(button).Style.Size = float(Kit::Scaled(16));
    }
    const char* prefix = board.Kind == Kinds::Flow ? "Urutan: " : "";
    // A slot button reports only its own index; the caller pairs it with the selected card.
    for (int slot = 0, count = int(board.Slots.size()); slot < count; ++slot)
        view.On.Button(view.Card, prefix + board.Slots[slot], Row(0.57f, 0.96f, slot, count),
                       [chooseSlot, slot] { chooseSlot(slot); });
}

} // namespace Dovi::Adventure
