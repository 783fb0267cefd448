/*
 * Judges a player's placements against a board without storing them. Each method takes one value a
 * card, in card order, and `Solved` picks the rule: any slot on a free board, cost and needs on a
 * budget board, matching answers otherwise.
 */
#include "model/content/ActivityBoard.h"

#include "model/content/Lists.h"

namespace Dovi::Adventure {
namespace {

// With groups {0, 0, 1, -1}, the choice {1, 0, 1, 0} passes, while {1, 1, 1, 0} fails because need
// 0 is met twice. Negative groups are skipped, though `Total` still counts their cost.
bool CoversEveryNeedOnce(std::span<const int> groups, std::span<const int> values) {
    const auto timesChosen = [&](int group) {
        int times = 0;
        for (std::size_t card = 0; card < std::min(groups.size(), values.size()); ++card)
            times += groups[card] == group && values[card] == ActivityBoard::Chosen;
        return times;
    };
    return Lists::All(groups, [&](int group) { return group < 0 || timesChosen(group) == 1; });
}

} // namespace

int ActivityBoard::SlotCount() const {
    // Budget values run from `NotChosen` to `Chosen`, so the count is 2 whatever `Slots` holds.
    return IsBudget() ? Chosen + 1 : Lists::Count(Slots);
}

std::vector<int> ActivityBoard::BlankPlacements() const {
    return std::vector<int>(Cards.size(), Unplaced);
}

bool ActivityBoard::CanHold(int card, int slot) const {
    return Lists::HasIndex(Cards, card) && slot >= 0 && slot < SlotCount();
}

bool ActivityBoard::Fits(std::span<const int> values) const {
    return values.size() == Cards.size() &&
           Lists::All(values, [this](int value) { return value >= Unplaced && value < SlotCount(); });
}

bool ActivityBoard::Solved(std::span<const int> values) const {
    if (values.size() != Cards.size())
        return false;
    // `HasIndex` turns down `Unplaced`, so every card must be on a slot.
    if (Free)
        return Lists::All(values, [this](int value) { return Lists::HasIndex(Slots, value); });
    if (IsBudget())
        return Total(values) <= Limit && CoversEveryNeedOnce(Groups, values);
    return Score(values) == Lists::Count(Cards);
}

int ActivityBoard::Score(std::span<const int> values) const {
    int score = 0;
    for (std::size_t card = 0; card < std::min({Cards.size(), Answers.size(), values.size()}); ++card)
        score += values[card] == Answers[card];
    return score;
}

int ActivityBoard::Tier(std::span<const int> values) const {
    const int score = Score(values);
    const int cards = Lists::Count(Cards);
    // Doubling the score avoids a rounded half: of 5 cards, 2 right give 4 < 5 and tier 0, 3 give
    // 6 and tier 1.
    return score == cards ? 2 : 2 * score >= cards ? 1 : 0;
}

int ActivityBoard::Total(std::span<const int> values) const {
    int total = 0;
    for (std::size_t card = 0; card < std::min(Costs.size(), values.size()); ++card)
        if (values[card] == Chosen)
            total += Costs[card];
    return total;
}

} // namespace Dovi::Adventure
