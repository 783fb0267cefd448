/*
 * Draws the two stages of judging an offer: DrawClause shows one clause with a button for each
 * possible rating, and DrawRatings lists the clauses with the ratings given. A clause is a card
 * and a rating is a slot, so a rating is stored as an ordinary placement. Both only draw and pass
 * clicks on; the caller decides which clause or stage comes next.
 */
#include "adventure/boards/BoardView.h"

#include <fmt/format.h>

namespace Dovi::Adventure {
namespace {

constexpr Color NotRated{0.78f, 0.72f, 0.64f};

// A row of small marks that ends at the right edge whatever their number: with four clauses the
// first starts at 0.96 - 0.14 = 0.82. The current clause is orange even when it already has a
// rating.
void DrawProgress(const BoardView& view, int current) {
    for (int clause = 0; clause < view.CardCount(); ++clause) {
        const float left = 0.96f - 0.035f * float(view.CardCount() - clause);
        const Color color = clause == current ? Skin::Orange : view.Placements[clause] < 0 ? NotRated : Skin::Accent;
        Kit::Panel(view.Card, {left, 0.705f, left + 0.025f, 0.745f}, color);
    }
}

} // namespace

void DrawClause(const BoardView& view, int clause) {
    const ActivityBoard& board = view.Board;
    Kit::Text(view.Card, fmt::format("SYARAT {} DARI {}", clause + 1, view.CardCount()), {0.04f, 0.69f, 0.5f, 0.76f},
              17, Skin::Accent)
        .Style.Bold = true;
    DrawProgress(view, clause);
    Kit::Text(view.Card, board.Instruction, {0.04f, 0.59f, 0.96f, 0.69f}, 17);
    Image& well = Kit::Frame(view.Card, {0.1f, 0.31f, 0.9f, 0.58f}, Skin::Slot());
    Kit::Text(well, '"' + board.Cards[clause] + '"', {0.05f, 0.08f, 0.95f, 0.92f}, 26, Skin::TextDark, Align::Center);

    // Each share includes a gap of 0.03: three ratings get 0.28 each, so the buttons are 0.25 wide
    // and start at 0.08, 0.36 and 0.64.
    const float width = 0.84f / float(board.Slots.size());
    for (int slot = 0; slot < int(board.Slots.size()); ++slot) {
        const float left = 0.08f + width * float(slot);
        // The rating already given is marked but stays clickable, as do the others, so a reopened
        // clause can be rated anew.
        Button& button = view.On.Button(view.Card, (view.Placements[clause] == slot ? "> " : "") + board.Slots[slot],
                                        {left, 0.14f, left + width - 0.03f, 0.28f},
                                        [place = view.Place, clause, slot] { place(clause, slot); });
        UI::CampaignUI::Label(button).Style.Size = float(Kit::Scaled(23));
    }
}

// Call this only when every clause has a rating: the placement is used directly as an index into
// Slots, and -1 would read outside it.
void DrawRatings(const BoardView& view, const std::function<void(int)>& reopen) {
    Kit::Text(view.Card,
              "Ini penilaianmu. Ketuk satu baris untuk mengubahnya, lalu sampaikan — Bu Siti akan mengikutinya.",
              {0.04f, 0.66f, 0.96f, 0.77f}, 17);
    const float height = 0.42f / float(view.CardCount());
    for (int clause = 0; clause < view.CardCount(); ++clause) {
        // Rows are counted down from 0.65: with four clauses each takes 0.105, so the first spans
        // 0.545 to 0.638, with 0.012 left as a gap.
        const float bottom = 0.65f - height * float(clause + 1), top = bottom + height - 0.012f;
        Kit::Text(Kit::Frame(view.Card, {0.04f, bottom, 0.62f, top}, Skin::Slot()), view.Board.Cards[clause],
                  {0.04f, 0, 0.96f, 1}, 16);
        view.On.Button(view.Card, view.Board.Slots[view.Placements[clause]], {0.64f, bottom, 0.96f, top},
                       [reopen, clause] { reopen(clause); });
    }
}

} // namespace Dovi::Adventure
