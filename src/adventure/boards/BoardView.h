#pragma once

#include "adventure/boards/BoardSession.h"
#include "adventure/screens/Screens.h"

namespace Dovi::Adventure {

/// One drawing of a board's card, as the functions that fill it see it.
struct BoardView {
    Screens& On;
    RectTransform& Card;
    const ActivityBoard& Board;
    std::vector<int> Placements;
    std::function<void(int card, int slot)> Place;

    int CardCount() const { return int(Board.Cards.size()); }
};

/// The order of a meal or a plan, one need at a time, with what is left of the budget.
void DrawBudget(const BoardView& view);

struct Exhibit {
    Sprite Picture;

    /// The two ends of a plate under the picture, for a thing that has one.
    std::string_view Name, Marks;
};

/// A picture of the thing, and a button for each detail to examine.
void DrawInspection(const BoardView& view, const Exhibit& exhibit);

/// Cards on the left, slots on the right. `selectedCard` is -1 for none.
void DrawSorting(const BoardView& view, int selectedCard, const std::function<void(int card)>& select,
                 const std::function<void(int slot)>& chooseSlot);

/// One clause of an offer to rate, and the summary of all ratings.
void DrawClause(const BoardView& view, int clause);
void DrawRatings(const BoardView& view, const std::function<void(int clause)>& reopen);

/// The two sheets of a board's paper, side by side.
void DrawDocument(RectTransform& card, const BoardDocument& document);

} // namespace Dovi::Adventure
