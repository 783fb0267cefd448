#include "adventure/boards/BoardView.h"

namespace Dovi::Adventure {
namespace {

constexpr char DoneMark[] = "Sudah • ";

// With more cards than this, a row is too low for two lines of the usual size.
constexpr int RoomyRows = 4;

Anchors Row(float left, float right, int index, int count) {
    const float height = 0.4f / float(count), bottom = 0.63f - height * float(index + 1);
    return {left, bottom, right, bottom + height - 0.008f};
}

} // namespace

void DrawInspection(const BoardView& view, Sprite picture) {
    Kit::Icon(Kit::Panel(view.Card, {0.05f, 0.29f, 0.52f, 0.64f}, {0.3f, 0.32f, 0.3f}), picture, Whole);
    for (int card = 0; card < view.CardCount(); ++card) {
        const bool examined = view.Placements[card] == 0;
        const float bottom = 0.55f - 0.09f * float(card);
        Button& button =
            view.On.Button(view.Card, (examined ? DoneMark : "Periksa: ") + view.Board.Cards[card],
                           {0.56f, bottom, 0.96f, bottom + 0.078f}, [place = view.Place, card] { place(card, 0); });
        Skin::StyleButton(button, examined);
    }
}

void DrawSorting(const BoardView& view, int selectedCard, const std::function<void(int)>& select,
                 const std::function<void(int)>& chooseSlot) {
    const ActivityBoard& board = view.Board;
    for (int card = 0; card < view.CardCount(); ++card) {
        const bool done = view.Placements[card] == board.Answers[card];
        const char* mark = done ? DoneMark : card == selectedCard ? "> " : "";
        Button& button = view.On.Button(view.Card, mark + board.Cards[card], Row(0.04f, 0.51f, card, view.CardCount()),
                                        [select, card] { select(card); });
        Skin::StyleButton(button, card != selectedCard);
        button.Interactable = !done;
        if (view.CardCount() > RoomyRows)
            UI::CampaignUI::Label(button).Style.Size = float(Kit::Scaled(16));
    }
    const char* prefix = board.Kind == Kinds::Flow ? "Urutan: " : "";
    for (int slot = 0, count = int(board.Slots.size()); slot < count; ++slot)
        view.On.Button(view.Card, prefix + board.Slots[slot], Row(0.57f, 0.96f, slot, count),
                       [chooseSlot, slot] { chooseSlot(slot); });
}

} // namespace Dovi::Adventure
