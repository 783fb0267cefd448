#pragma once

#include "model/content/Kinds.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Dovi::Adventure {

/// A paper shown beside a board. Rows and totals read "text|amount".
struct BoardDocument {
    std::string Label = "dokumen";
    std::string Prompt;
    std::string Header;
    std::string Total;
    std::string CompareHeader;
    std::string CompareTotal;
    std::vector<std::string> Rows;
    std::vector<std::string> CompareRows;
};

/// Cards to put on slots or, on a budget board, to choose. Progress is kept apart, as one placement a card.
struct ActivityBoard {
    static constexpr int Unplaced = -1;
    static constexpr int NotChosen = 0;
    static constexpr int Chosen = 1;
    /// The group of a budget card that covers no need.
    static constexpr int Extra = -1;

    std::string Kind;
    std::string Instruction;
    std::optional<BoardDocument> Document;
    /// Takes any slot for any card, and is graded into tiers instead of being right or wrong.
    bool Free = false;
    std::vector<std::string> Cards;
    std::vector<std::string> Slots;
    /// One a card, except on a budget board, whose notes are about the whole plan.
    std::vector<std::string> Notes;
    std::vector<std::string> GroupNames;
    std::vector<int> Answers;
    std::vector<int> Costs;
    std::vector<int> Groups;
    int Limit = 0;

    bool IsBudget() const { return Kind == Kinds::Budget; }
    int SlotCount() const;
    std::vector<int> BlankPlacements() const;
    bool CanHold(int card, int slot) const;
    /// One value a card, each a slot of this board or `Unplaced`.
    bool Fits(std::span<const int> values) const;

    bool Solved(std::span<const int> values) const;
    /// How many cards sit on their answer.
    int Score(std::span<const int> values) const;
    /// 2 when all are right, 1 from half upwards, else 0.
    int Tier(std::span<const int> values) const;
    /// What the chosen cards of a budget board cost together.
    int Total(std::span<const int> values) const;
};

} // namespace Dovi::Adventure
