#include "adventure/boards/BoardScreen.h"

#include "base/Utf8.h"

namespace Dovi::Adventure {
namespace {

constexpr Anchors Footer(float left, float right) {
    return {left, 0.035f, right, 0.11f};
}

std::string_view EyebrowOf(const ActivityBoard& board) {
    constexpr std::pair<std::string_view, std::string_view> Eyebrows[] = {{Kinds::Budget, "ANGGARAN"},
                                                                          {Kinds::Inspect, "PERIKSA DETAIL"},
                                                                          {Kinds::Flow, "ARUS PEMBAYARAN"},
                                                                          {Kinds::Match, "COCOKKAN DOKUMEN"}};
    for (const auto& [kind, eyebrow] : Eyebrows)
        if (kind == board.Kind)
            return eyebrow;
    return "KELOMPOKKAN BUKTI";
}

/// Placements that solve the board; none for a budget that cannot be met.
std::vector<int> SolutionOf(const ActivityBoard& board) {
    if (!board.IsBudget())
        return board.Answers;
    std::vector<int> choices(board.Cards.size());
    for (unsigned mask = 0; mask < 1u << choices.size(); ++mask) {
        for (std::size_t card = 0; card < choices.size(); ++card)
            choices[card] = mask >> card & 1;
        if (board.Solved(choices))
            return choices;
    }
    return {};
}

} // namespace

void BoardScreen::OpenBoard(BoardSession board) {
    _board = std::move(board);
    _hint = 0;
    _selectedCard = _judging = None;
    if (_board.Board->Document)
        ShowDocument();
    else
        ShowPuzzle();
}

BoardView BoardScreen::OpenCard(std::string_view eyebrow) {
    const std::string_view title = Utf8::Trim(std::string_view(_board.Title).substr(0, _board.Title.find("—")));
    RectTransform& card = _screens.Card(CampaignActivity::Puzzle, eyebrow, title);
    _screens.SetRedraw([this] { ShowPuzzle(); });
    return {_screens, card, *_board.Board, _board.Placements(), [this](int placed, int slot) { Place(placed, slot); }};
}

void BoardScreen::ShowDocument() {
    const BoardDocument& document = *_board.Board->Document;
    RectTransform& card = OpenCard(Utf8::ToUpper(document.Label)).Card;
    _screens.SetRedraw([this] { ShowDocument(); });
    DrawDocument(card, document);
    _screens.Button(card, "Periksa " + document.Label + " >", Footer(0.61f, 0.96f), [this] { ShowPuzzle(); });
    AddBackButton(card, 0.34f, 0.54f);
    _screens.FocusFirst();
}

void BoardScreen::ShowPuzzle(const Feedback& feedback) {
    if (_board.Board->Free)
        return ShowJudgement(feedback);
    const BoardView view = OpenCard(EyebrowOf(*_board.Board));
    Kit::Text(view.Card, view.Board.Instruction, {0.04f, 0.67f, 0.96f, 0.77f}, 18);
    DrawBody(view);
    DrawFooter(view, feedback);
    _screens.FocusFirst();
}

void BoardScreen::DrawBody(const BoardView& view) {
    if (view.Board.IsBudget())
        return DrawBudget(view);
    if (view.Board.Kind == Kinds::Inspect)
        return DrawInspection(view, Inspected());

    const auto select = [this](int card) {
        _selectedCard = card;
        ShowPuzzle();
    };
    DrawSorting(view, _selectedCard, select, [this](int slot) {
        if (_selectedCard == None)
            ShowPuzzle("Pilih kartu di kiri terlebih dahulu.");
        else
            Place(_selectedCard, slot);
    });
}

Exhibit BoardScreen::Inspected() const {
    if (_board.Id == "c3.rules")
        return {_promotionIcon};
    if (_board.Id == "c4.inspect")
        return {Resources::LoadSprite("Story/Radio"), "RADIO  /  S-014", "▥   ───   ◉"};
    return {Resources::LoadSprite("Story/Evidence")};
}

void BoardScreen::DrawFooter(const BoardView& view, const Feedback& feedback) {
    RectTransform& card = view.Card;
    Kit::Text(card, feedback.value_or("Kemajuan disimpan setiap kali satu bukti ditempatkan dengan benar."),
              {0.035f, 0.13f, 0.96f, 0.23f}, 18, Skin::Accent);

    const auto& document = view.Board.Document;
    Button& hint = _screens.Button(card, _hint > 1 ? "Terapkan satu panduan" : "Petunjuk",
                                   Footer(0.04f, document ? 0.23f : 0.28f), [this] { Hint(); });
    // Once the hints have been read, one only moves a card, and there may be none left to move.
    hint.IgnorePressesWhile([this] { return _hint > 1 && !GuidedMove(); });
    UI::CampaignUI::Label(hint).Style.Wrap = false;
    UI::CampaignUI::Label(hint).Style.Size = float(Kit::Scaled(document ? 16 : 19));
    if (document) {
        _screens.Button(card, "Lihat " + document->Label, Footer(0.25f, 0.42f), [this] { ShowDocument(); });
        AddBackButton(card, 0.44f, 0.59f);
    } else {
        AddBackButton(card, 0.34f, 0.54f);
    }
    _screens.Button(card, "Selesaikan aktivitas", Footer(0.61f, 0.96f), [this] { Commit(); }).Interactable =
        view.Board.Solved(view.Placements);
}

void BoardScreen::ShowJudgement(const Feedback& feedback) {
    const BoardView view = OpenCard("NILAI TAWARAN");
    const auto unrated =
        std::find_if(view.Placements.begin(), view.Placements.end(), [](int slot) { return slot < 0; });
    const bool allRated = unrated == view.Placements.end();
    const auto judge = [this](int clause) {
        _judging = clause;
        ShowPuzzle();
    };

    if (allRated && _judging == None) {
        DrawRatings(view, judge);
        _screens.Button(view.Card, "Sampaikan penilaian", Footer(0.61f, 0.96f), [this] { Commit(); });
    } else {
        DrawClause(view, _judging != None ? _judging : int(unrated - view.Placements.begin()));
        if (allRated)
            _screens.Button(view.Card, "Lihat ringkasan", Footer(0.66f, 0.96f), [judge] { judge(None); });
    }
    AddBackButton(view.Card, 0.04f, 0.24f);
    if (feedback)
        Kit::Text(view.Card, *feedback, Footer(0.27f, 0.6f), 15, Skin::Accent, Align::Center);
    _screens.FocusFirst();
}

void BoardScreen::AddBackButton(RectTransform& card, float left, float right) {
    _screens.Button(card, "Kembali", Footer(left, right), [this] {
        _session.Save(true);
        _screens.CloseModal();
    });
}

void BoardScreen::Place(int card, int slot) {
    if (_session.Activity() != CampaignActivity::Puzzle)
        return;
    const BoardSession::Answer answer = _board.Place(card, slot);
    _judging = None;
    if (answer.Accepted) {
        _session.Save(true);
        _selectedCard = None;
    }

    // A rating is neither right nor wrong, so one that is taken needs no comment.
    ShowPuzzle(answer.Accepted && _board.Board->Free ? Feedback() : answer.Feedback);
}

void BoardScreen::Commit() {
    const BoardSession::Answer answer = std::function(_board.Commit)();
    _session.Save(true);
    if (!answer.Accepted)
        ShowPuzzle(answer.Feedback);
}

void BoardScreen::Hint() {
    const ActivityBoard& board = *_board.Board;
    switch (_hint++) {
    case 0: return ShowPuzzle(board.Instruction);
    case 1: return ShowPuzzle(board.Notes.at(0));
    default: break;
    }
    if (const auto move = GuidedMove())
        Place(move->Card, move->Slot);
}

std::optional<BoardScreen::Move> BoardScreen::GuidedMove() const {
    const ActivityBoard& board = *_board.Board;
    const std::vector<int> solution = SolutionOf(board), placements = _board.Placements();
    for (std::size_t card = 0; card < solution.size(); ++card) {
        // On a budget, a card that was never touched is as good as one put back.
        const int placed = board.IsBudget() ? std::max(placements[card], ActivityBoard::NotChosen) : placements[card];
        if (placed != solution[card])
            return Move{int(card), solution[card]};
    }
    return std::nullopt;
}

} // namespace Dovi::Adventure
