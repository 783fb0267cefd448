#pragma once

#include "adventure/boards/BoardView.h"

namespace Dovi::Adventure {

/// The screen of an activity board, from its document to its commit. Every change draws the whole card anew.
class BoardScreen {
public:
    BoardScreen(ChapterSession& session, Screens& screens, Sprite promotionIcon)
        : _session(session), _screens(screens), _promotionIcon(promotionIcon) {}

    void OpenBoard(BoardSession board);
    void Place(int card, int slot);

private:
    static constexpr int None = -1;
    using Feedback = std::optional<std::string>;

    BoardView OpenCard(std::string_view eyebrow);
    void ShowDocument();
    void ShowPuzzle(const Feedback& feedback = {});
    void DrawBody(const BoardView& view);
    void DrawFooter(const BoardView& view, const Feedback& feedback);
    void ShowJudgement(const Feedback& feedback);
    void AddBackButton(RectTransform& card, float left, float right);
    Exhibit Inspected() const;

    void Commit();
    void Hint();

    struct Move {
        int Card, Slot;
    };

    /// Where a hint would put a card next; none when every card is in its place.
    std::optional<Move> GuidedMove() const;

    ChapterSession& _session;
    Screens& _screens;
    Sprite _promotionIcon;

    BoardSession _board;
    int _selectedCard = None, _judging = None;

    /// How often the player has asked for a hint on this board.
    int _hint = 0;
};

} // namespace Dovi::Adventure
