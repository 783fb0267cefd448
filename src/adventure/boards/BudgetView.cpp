/*
 * Draws a budget board one need at a time, working out from the placements alone which need comes
 * next. DrawBudget takes a heading and a list of cards from CurrentChoice, lays the cards out in a
 * centred row and writes the money line above them. A click only calls the view's Place. No step
 * is remembered here, so the next drawing finds its own place, and taking a card back can return
 * the player to an earlier need.
 */
#include "adventure/boards/BoardView.h"

#include "base/NumberFormat.h"
#include "base/Utf8.h"

#include <fmt/format.h>

#include <set>

namespace Dovi::Adventure {
namespace {

// The first match in the table's order wins, not the first in the name: "Es Teh" finds "teh"
// before "es " and gets the tea icon. The space in "es " keeps it from matching inside a word such
// as "pesta". The table's words must be lower case, as the name is lowered first.
Sprite MenuIconFor(std::string_view card) {
    const std::pair<const char*, Sprite (*)()> icons[] = {
        {"geprek", Skin::ChickenIcon}, {"bakso", Skin::BowlIcon}, {"soto", Skin::BowlIcon},  {"nasi", Skin::RiceIcon},
        {"makan", Skin::RiceIcon},     {"air", Skin::BottleIcon}, {"teh", Skin::TeaIcon},    {"kopi", Skin::TeaIcon},
        {"jus", Skin::JuiceIcon},      {"es ", Skin::JuiceIcon},  {"minum", Skin::JuiceIcon}};
    const std::string name = Utf8::ToLower(card);
    for (const auto& [word, icon] : icons)
        if (name.find(word) != name.npos)
            return icon();
    return Skin::CoinIcon();
}

// Groups count from 0 but the fallback label from 1, so a group 2 without a name reads "Kebutuhan
// 3".
std::string GroupLabel(const ActivityBoard& board, int group) {
    return group < int(board.GroupNames.size()) ? board.GroupNames[group] : fmt::format("Kebutuhan {}", group + 1);
}

bool IsChosen(const BoardView& view, int card) {
    return view.Placements[card] == ActivityBoard::Chosen;
}

struct Choice {
    std::string Heading;
    std::vector<int> Cards;
};

/// The cards of the first need that is not met; or, when all are, the order itself.
Choice CurrentChoice(const BoardView& view) {
    // The set sorts the groups and drops repeats: groups {1, 0, 0, 1} give two steps, 0 and then
    // 1. Extra is taken out because it is no need to meet; its cards get no step and show up only
    // in the finished order, if chosen.
    std::set<int> groups(view.Board.Groups.begin(), view.Board.Groups.end());
    groups.erase(ActivityBoard::Extra);
    int step = 0;
    for (const int group : groups) {
        Choice choice{fmt::format("LANGKAH {} DARI {}  —  PILIH {}", ++step, groups.size(),
                                  Utf8::ToUpper(GroupLabel(view.Board, group)))};
        for (int card = 0; card < view.CardCount(); ++card)
            if (view.Board.Groups[card] == group)
                choice.Cards.push_back(card);
        // One chosen card is enough to meet a need, and the search then goes on to the next group.
        if (std::none_of(choice.Cards.begin(), choice.Cards.end(), [&](int card) { return IsChosen(view, card); }))
            return choice;
    }
    Choice order{"PESANANMU  —  KLIK KARTU UNTUK MENGGANTI"};
    for (int card = 0; card < view.CardCount(); ++card)
        if (IsChosen(view, card))
            order.Cards.push_back(card);
    return order;
}

void DrawMenuCard(const BoardView& view, int card, Anchors anchors) {
    const bool chosen = IsChosen(view, card);
    const std::string label = view.Board.Cards[card] + "\n" + Rupiah(view.Board.Costs[card]);
    // The click toggles the card from its state at the time of drawing. Place is copied because
    // the button outlives this call, and the view is only a reference.
    Button& button = view.On.Button(view.Card, label, anchors, [place = view.Place, card, chosen] {
        place(card, chosen ? ActivityBoard::NotChosen : ActivityBoard::Chosen);
    });
    Kit::ApplySprite(*button.Owner().GetComponent<Image>(), chosen ? Skin::Button() : Skin::Panel());

    Text& text = UI::CampaignUI::Label(button);
    text.Transform().Stretch({0.04f, 0.06f, 0.96f, 0.4f}, {8, 8}, {-8, 0});
    text.Style.Size = float(Kit::Scaled(14));
    text.Style.Margin = {4, 0, 4, 0};
    text.Tint = chosen ? Skin::TextLight : Skin::TextDark;
    Kit::Icon(button, MenuIconFor(view.Board.Cards[card]), {0.24f, 0.44f, 0.76f, 0.94f}).Transform().Inset(6);
    if (chosen)
        Kit::Icon(button, Skin::CheckIcon(), {0.74f, 0.78f, 0.96f, 0.96f});
}

} // namespace

void DrawBudget(const BoardView& view) {
    constexpr float Gap = 0.012f;
    const Choice choice = CurrentChoice(view);
    Kit::Text(view.Card, choice.Heading, {0.045f, 0.6f, 0.55f, 0.66f}, 16, Skin::Accent);

    const auto count = float(choice.Cards.size());
    // Up to four cards keep the full width of 0.185; five shrink to 0.92 / 5 = 0.184. The lower
    // bound of 1 avoids a division by zero when there is no card to show.
    const float width = std::min(0.185f, 0.92f / std::max(count, 1.f));
    // Centres the row, whose last card has no gap after it: three cards take 0.197 * 3 - 0.012 =
    // 0.579, so the first starts at 0.2105.
    float left = 0.5f - ((width + Gap) * count - Gap) / 2;
    for (const int card : choice.Cards) {
        DrawMenuCard(view, card, {left, 0.245f, left + width, 0.585f});
        left += width + Gap;
    }

    // An order over the limit is still drawn, with a negative remainder and in the warning colour;
    // spending exactly the limit is no warning.
    const int limit = view.Board.Limit, total = view.Board.Total(view.Placements);
    Kit::Text(view.Card,
              fmt::format("Dana {}  •  Dipesan {}  •  Sisa {}", Rupiah(limit), Rupiah(total), Rupiah(limit - total)),
              {0.55f, 0.6f, 0.955f, 0.66f}, 16, total > limit ? Skin::Warning : Skin::Accent, Align::Right);
}

} // namespace Dovi::Adventure
