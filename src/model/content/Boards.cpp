/*
 * Builds boards from compact rows. `Sort`, `Inspect` and `Match` add their cards through
 * `AddCard`, and `Sequence` goes through `Sort`. `Budget` fills costs and groups instead of
 * answers, since its plan is judged by limit and needs.
 */
#include "model/content/Boards.h"

#include "model/content/Lists.h"

namespace Dovi::Adventure::Boards {
namespace {

// Text, answer and note are pushed together because the three lists are read by the same card
// index.
void AddCard(ActivityBoard& board, std::string text, int answer, std::string note) {
    board.Cards.push_back(std::move(text));
    board.Answers.push_back(answer);
    board.Notes.push_back(std::move(note));
}

} // namespace

ActivityBoard Sort(std::string kind, std::string instruction, std::vector<std::string> slots,
                   std::initializer_list<SortCard> cards) {
    ActivityBoard board{.Kind = std::move(kind), .Instruction = std::move(instruction), .Slots = std::move(slots)};
    for (const SortCard& card : cards)
        AddCard(board, card.Text, card.Answer, card.Note);
    return board;
}

ActivityBoard Sequence(std::string instruction, std::initializer_list<SortCard> cards) {
    std::vector<std::string> slots;
    // Labels count from 1 but answers from 0, so the card for "Langkah 1" has answer 0. Rows may
    // be written out of order, as each carries its own answer.
    for (std::size_t step = 1; step <= cards.size(); ++step)
        slots.push_back("Langkah " + std::to_string(step));
    return Sort(Kinds::Flow, std::move(instruction), std::move(slots), cards);
}

ActivityBoard Inspect(std::string instruction, std::initializer_list<Finding> findings) {
    ActivityBoard board{.Kind = Kinds::Inspect, .Instruction = std::move(instruction), .Slots = {"Catat temuan"}};
    // There is a single slot, so every answer is 0 and the board is solved once each finding has
    // been noted.
    for (const Finding& finding : findings)
        AddCard(board, finding.Text, 0, finding.Note);
    return board;
}

ActivityBoard Budget(std::string instruction, int limit, std::initializer_list<Purchase> purchases,
                     std::vector<std::string> notes, std::vector<std::string> groupNames) {
    // The two slots stand in the order of `NotChosen` (0) and `Chosen` (1), so a placement value
    // is also the index of its label.
    ActivityBoard board{.Kind = Kinds::Budget,
                        .Instruction = std::move(instruction),
                        .Slots = {"Tidak dipilih", "Dipilih"},
                        .Notes = std::move(notes),
                        .GroupNames = std::move(groupNames),
                        .Limit = limit};
    for (const Purchase& purchase : purchases) {
        board.Cards.push_back(purchase.Text);
        board.Costs.push_back(purchase.Cost);
        board.Groups.push_back(purchase.Group);
    }
    return board;
}

ActivityBoard Match(std::span<const PuzzleStep> steps) {
    ActivityBoard board{.Kind = Kinds::Match, .Instruction = SortInstruction};
    for (const PuzzleStep& step : steps) {
        // `Answer` must be a valid index into the step's options.
        const std::string& right = step.Options[step.Answer];
        // Questions with the same right option share a slot. Right options A, B, A give slots {A,
        // B} and answers 0, 1, 0. Wrong options never become slots.
        Lists::AddOnce(board.Slots, right);
        const auto slot = std::find(board.Slots.begin(), board.Slots.end(), right) - board.Slots.begin();
        AddCard(board, step.Evidence, static_cast<int>(slot), step.Explanation);
    }
    return board;
}

} // namespace Dovi::Adventure::Boards
