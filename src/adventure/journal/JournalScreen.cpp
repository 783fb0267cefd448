/*
 * Draws the journal as a paged list built anew from the session at each call. RowsOf gathers
 * tasks, evidence, discoveries and side quest entries, in that order, into one flat list of rows,
 * each with a label and a state. Journal cuts out the page to show, and JournalRow draws each row
 * according to its state. The page buttons and the daily redraw call Journal again, so nothing is
 * kept between calls and the rows follow the state.
 */
#include "adventure/journal/JournalScreen.h"

#include "adventure/quests/QuestLines.h"
#include "adventure/screens/Page.h"
#include "adventure/screens/RepeatButton.h"
#include "base/Utf8.h"

#include <fmt/format.h>

#include <charconv>

namespace Dovi::Adventure {
namespace {

constexpr int RowsPerJournalPage = 5;

enum class RowState { Open, Current, Done, Note };

struct Row {
    std::string Label;
    RowState State;
};

/// None for a stored id that names no area.
std::optional<std::string> DiscoveryLine(std::string_view id, const std::vector<std::string>& lines) {
    // The number is what follows the last dot: an id ending in ".3" gives 3. With no dot, rfind
    // returns npos, which wraps to 0 when 1 is added, so the whole id is read.
    const std::string_view number = id.substr(id.rfind('.') + 1);
    int area = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), area);
    // The number must use up the rest of the id, so "3a" is refused as well as an empty ending.
    if (error != std::errc() || end != number.data() + number.size() || lines.empty())
        return std::nullopt;
    // A number past the end takes the last line: area 7 with four lines shows the fourth.
    std::string line = lines[std::size_t(std::clamp(area, 0, int(lines.size()) - 1))];
    std::replace(line.begin(), line.end(), '|', ':');
    return line;
}

Row QuestRow(std::string_view line) {
    const RowState state = line.starts_with("✓")   ? RowState::Done
                           : line.starts_with(">") ? RowState::Current
                                                   : RowState::Open;
    // The mark is taken off as a character, because "✓" is several bytes long in UTF-8.
    if (state != RowState::Open)
        Utf8::Take(line);
    return {std::string(Utf8::Trim(line)), state};
}

std::vector<Row> RowsOf(const ChapterSession& session) {
    const AdventureState& state = session.State;
    std::vector<Row> rows;
    // The current task is found by its address, so CurrentTask must point into this same list.
    for (const AdventureTask& task : session.Content.Tasks)
        rows.push_back({task.Title, state.IsComplete(task.Id)        ? RowState::Done
                                    : &task == session.CurrentTask() ? RowState::Current
                                                                     : RowState::Open});
    for (const std::string& note : state.Evidence)
        rows.push_back({"Catatan  /  " + note, RowState::Note});
    for (const std::string& id : state.Discoveries)
        if (const auto line = DiscoveryLine(id, session.Content.Optional))
            rows.push_back({"Cerita warga  /  " + *line, RowState::Note});
    for (const std::string& line : SideQuestJournalEntries(state))
        rows.push_back(QuestRow(line));
    return rows;
}

void JournalRow(RectTransform& parent, const Row& row, float y) {
    RectTransform& line = parent.AddChild("Row", {0.05f, y, 0.95f, y + 0.105f});
    if (row.State != RowState::Note) {
        RectTransform& box =
            UI::CampaignUI::Picture(line, "Box", Whole, row.State == RowState::Current ? Skin::Button() : Skin::Slot());
        box.Place({0, 0.5f}, {0, 0.5f}, Vec2(0), Vec2(30));
        if (row.State == RowState::Done)
            Kit::Icon(box, Skin::CheckIcon(), {0.12f, 0.16f, 0.88f, 0.84f});
    }

    Text& label = Kit::Text(line, row.Label, {0.045f, 0, 1, 1}, 19,
                            Skin::TextDark.WithAlpha(row.State == RowState::Done ? 0.5f : 1));
    label.Style.Bold = row.State == RowState::Current;
    label.Style.Ellipsis = true;

    // A note's lesson comes at its end, so a long one is set smaller, on several lines, before it is cut.
    if (label.PreferredWidth() > label.Transform().Size().x) {
        label.Style.Size = float(Kit::Scaled(16));
        label.Style.Margin.Top = label.Style.Margin.Bottom = 0;
    }
}

} // namespace

void JournalScreen::Journal(int page) {
    const std::vector<Row> rows = RowsOf(_session);
    const Page shown(rows.size(), RowsPerJournalPage, page);
    RectTransform& card = _screens.Card(
        CampaignActivity::Journal, fmt::format("BUKU PERJALANAN  /  HALAMAN {} DARI {}", shown.Index + 1, shown.Count),
        _session.Content.Title);
    _screens.SetDailyRedraw([this, shown] { Journal(shown.Index); });
    // Rows start 0.115 apart and are 0.105 tall. The fifth starts at 0.2, just above the buttons,
    // which end at 0.155.
    for (int i = 0; i < shown.Rows; ++i)
        JournalRow(card, rows[std::size_t(shown.First + i)], 0.66f - 0.115f * float(i));

    RepeatButton(_screens, card, "< Sebelumnya", {0.04f, 0.055f, 0.26f, 0.155f}, [this, shown] {
        Journal(shown.Index - 1);
    }).Interactable = shown.HasPrevious();
    RepeatButton(_screens, card, "Berikutnya >", {0.29f, 0.055f, 0.51f, 0.155f}, [this, shown] {
        Journal(shown.Index + 1);
    }).Interactable = shown.HasNext();
    _screens.Button(card, "Kembali", {0.74f, 0.055f, 0.96f, 0.155f}, [this] { _screens.CloseModal(); });
    _screens.FocusFirst();
}

} // namespace Dovi::Adventure
