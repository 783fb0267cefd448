#pragma once

#include "model/content/AdventureChapter.h"

/// Lets the content write a board as one row a card.
namespace Dovi::Adventure::Boards {

inline constexpr char SortInstruction[] =
    "Pilih kartu di kiri, lalu letakkan pada tujuan di kanan. Kartu yang benar tetap tersimpan.";
inline constexpr char FlowInstruction[] =
    "Pilih sumber dana, lalu hubungkan ke penerimanya. Hubungan yang benar tetap tersimpan.";
inline constexpr char BudgetInstruction[] =
    "Pilih satu untuk tiap kebutuhan, jangan sampai melewati dana yang tersedia. Klik lagi untuk membatalkan.";
inline constexpr char InspectInstruction[] = "Klik setiap bagian untuk mencatat temuan.";

struct SortCard {
    const char* Text;
    int Answer;
    const char* Note;
};

struct Finding {
    const char* Text;
    const char* Note;
};

struct Purchase {
    const char* Text;
    int Cost;
    int Group;
};

ActivityBoard Sort(std::string kind, std::string instruction, std::vector<std::string> slots,
                   std::initializer_list<SortCard> cards);

/// A flow whose slots are numbered steps, one a card.
ActivityBoard Sequence(std::string instruction, std::initializer_list<SortCard> cards);

ActivityBoard Inspect(std::string instruction, std::initializer_list<Finding> findings);

ActivityBoard Budget(std::string instruction, int limit, std::initializer_list<Purchase> purchases,
                     std::vector<std::string> notes, std::vector<std::string> groupNames = {});

/// Each question's evidence, to be matched with its right option.
ActivityBoard Match(std::span<const PuzzleStep> steps);

} // namespace Dovi::Adventure::Boards
