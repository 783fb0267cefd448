#pragma once

#include "model/content/ActivityBoard.h"

#include <string_view>

/// What main tasks and quests share in the way they play a board.
namespace Dovi::Adventure::BoardMoves {

inline constexpr char Unfinished[] = "Lengkapi papan terlebih dahulu.";

/// A budget board takes any choice. Any other takes only a card's answer, and explains the card either way.
/// The board must be able to hold the move, and `placements` must have one value a card.
bool Place(const ActivityBoard& board, std::vector<int>& placements, int card, int slot, std::string_view alreadyRight,
           std::string& feedback);

} // namespace Dovi::Adventure::BoardMoves
