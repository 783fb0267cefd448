/*
 * Rules on one move and writes `feedback` whatever the outcome, changing `placements` only when it
 * returns true.
 */
#include "model/rules/BoardMoves.h"

namespace Dovi::Adventure::BoardMoves {

bool Place(const ActivityBoard& board, std::vector<int>& placements, int card, int slot, std::string_view alreadyRight,
           std::string& feedback) {
    if (board.IsBudget()) {
        feedback = "Alokasi diperbarui; periksa total sebelum menyetujui.";
    } else if (placements[card] == board.Answers[card]) {
        // A card already on its answer is locked, even when the same slot is asked for again.
        feedback = alreadyRight;
        return false;
    } else {
        feedback = board.Notes[card];
        if (slot != board.Answers[card])
            return false;
    }
    placements[card] = slot;
    return true;
}

} // namespace Dovi::Adventure::BoardMoves
