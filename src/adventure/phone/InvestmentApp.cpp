/*
 * Lets the player read about instruments, pick an offer, choose units, confirm and buy, and then
 * look over the holdings. Each Show method draws one whole phone page from the session state, and
 * its buttons lead to another Show method with the choice captured in the callback. Buy is the
 * step that changes money and holdings. Pages that show money or dates also register a daily
 * redraw, so that they follow the calendar while open. Cards and listings are passed by reference
 * and captured by address, so the content must outlive the pages.
 */
#include "adventure/phone/InvestmentApp.h"

#include "adventure/points/AdventurePoint.h"
#include "adventure/screens/Accented.h"
#include "adventure/screens/RepeatButton.h"
#include "base/NumberFormat.h"
#include "framework/systems/ScoreSystem.h"
#include "model/content/Lists.h"
#include "model/content/SideQuestContent.h"
#include "model/content/StoryContent.h"
#include "model/rules/InvestmentRules.h"

#include <fmt/format.h>

namespace Dovi::Adventure {
namespace {

constexpr int RowsPerPage = 4, MostOffers = 3;
constexpr float InvestingReward = 5;
constexpr Color Unfunded{0.78f, 0.72f, 0.64f};

/// Whom to see for a locked card, if theirs is the quest to take up next.
std::string HintFor(const AdventureState& state, const InvestmentCard& card) {
    for (const SideQuest& quest : SideQuestContent::All())
        if (quest.Giver && SideQuestRules::Available(state, quest)) {
            if (Lists::FindBy(quest.Steps, &QuestStep::Card, card.Id))
                return fmt::format("Temui {}", AdventurePoint::PointName(*quest.Giver));
            // Only the first available quest that has a giver counts. If none of its steps names
            // this card, the search stops and the general line is returned, even if a later quest
            // would open the card.
            break;
        }
    return "Belum terbuka";
}

void DrawOffer(RectTransform& row, const InvestmentListing& offer) {
    Kit::Text(row, offer.Name, {0.01f, 0.68f, 0.75f, 0.96f}, 16);
    Kit::Text(row, offer.Place + "  •  " + offer.Akad, {0.01f, 0.48f, 0.75f, 0.7f}, 13, Skin::Accent);
    Kit::Text(row,
              fmt::format("Ujrah {}  •  tenor {} hari  •  {}/unit", offer.RateLabel(), offer.TenorDays(),
                          Rupiah(offer.UnitPrice)),
              {0.01f, 0.28f, 0.75f, 0.5f}, 13);
    Image& bar = Kit::Panel(row, {0.027f, 0.13f, 0.5f, 0.24f}, Unfunded);
    // The bar stops at its full width, while the text below prints the percentage as it is: 120
    // fills the bar and still reads 120%.
    Kit::Panel(bar, {0, 0, Clamp01(float(offer.FundedPercent) / 100), 1}, Skin::Orange);
    Kit::Text(row, fmt::format("Terkumpul {}%", offer.FundedPercent), {0.51f, 0.09f, 0.75f, 0.28f}, 12);
}

void DrawTerms(RectTransform& sheet, const InvestmentListing& offer) {
    Kit::Text(sheet, offer.Name, {0.03f, 0.87f, 0.97f, 0.98f}, 19);
    Kit::Text(sheet, fmt::format("{}  •  {}  •  Terkumpul {}%", offer.Issuer, offer.Place, offer.FundedPercent),
              {0.03f, 0.79f, 0.97f, 0.87f}, 13, Skin::Accent);

    // One text, so that the paragraphs keep one size and even spacing however they wrap.
    const std::string terms = fmt::format(
        "{}\n{}\nAkad {}: hasilmu adalah sewa (ujrah) atas aset nyata — bukan bunga, dan bukan jaminan untung.\n{}",
        offer.Description, Accented("Dampak: " + offer.Impact), offer.Akad, Accented("Risiko: " + offer.Risk));
    TextStyle& style = Kit::Text(sheet, terms, {0.03f, 0.35f, 0.97f, 0.79f}, 13, Skin::TextDark, Align::TopLeft).Style;
    style.Margin = {12, 2, 12, 0};
    style.LineHeight = 1.4f;
}

std::string Consequences(const AdventureState& state, const InvestmentListing& offer, int units) {
    // The wallet pays first and the account pays the rest. With a cost of 300,000 and 200,000 in
    // the wallet, fromWallet is 200,000 and the text names 100,000 from the account.
    const int cost = units * offer.UnitPrice, fromWallet = std::min(cost, state.Money),
              left = InvestmentRules::Funds(state) - cost;
    // Whole nights only: 180,000 left at a rent of 50,000 gives 3, which brings up the warning
    // about debt. From 5 nights on, the milder advice is shown. With no rent to pay, 99 stands for
    // plenty and avoids a division by zero.
    const int nights = state.RentPerDay > 0 ? left / state.RentPerDay : 99;
    return fmt::format(
        "{} unit {} — {} dari dompet{}.\nDana baru kembali pada Hari ke-{}. Setelah ini dompetmu {}, total uangmu {}{}",
        units, offer.Name, Rupiah(fromWallet),
        cost > fromWallet ? ", " + Rupiah(cost - fromWallet) + " dari rekening" : "", state.Day + offer.TenorDays(),
        Rupiah(state.Money - fromWallet), Rupiah(left),
        nights > 4
            ? ". Sisakan dana darurat untuk makan dan sewa kamar."
            : fmt::format(" — uangmu hanya cukup untuk sewa {} malam. Jangan sampai terpaksa berutang.", nights));
}

void DrawHolding(RectTransform& row, const Holding& holding, const InvestmentListing& offer) {
    Kit::Text(row, offer.Name, {0.01f, 0.6f, 0.99f, 0.95f}, 15);
    Kit::Text(row,
              fmt::format("{} unit  •  {}  •  ujrah {}/periode", holding.Units, Rupiah(holding.Units * offer.UnitPrice),
                          Rupiah(InvestmentRules::Payout(offer, holding.Units))),
              {0.01f, 0.35f, 0.99f, 0.62f}, 13);
    Kit::Text(row,
              fmt::format("Periode {}/{}  •  ujrah berikutnya Hari ke-{}  •  jatuh tempo Hari ke-{}",
                          holding.PaidPeriods, offer.Periods, InvestmentRules::NextPayoutDay(holding),
                          holding.StartDay + offer.TenorDays()),
              {0.01f, 0.08f, 0.99f, 0.35f}, 12, Skin::Accent);
}

} // namespace

// Refreshes the state's balances before printing them. Pages that put this in their heading
// therefore draw the rest from the same fresh amounts, so it should be called before the state's
// money is read.
std::string InvestmentApp::Balances() {
    _session.PullBalances();
    return fmt::format("Dompet {} • Rek {}", Rupiah(_session.State.Money), Rupiah(_session.State.Bank));
}

void InvestmentApp::ShowInvestmentApp(int page) {
    const AdventureState& state = _session.State;
    RectTransform& screen = _phone.PhoneScreen("INVESTASI • " + Balances());
    _phone.Modal.SetDailyRedraw([this, page] { ShowInvestmentApp(page); });
    std::vector<const InvestmentCard*> cards;
    for (const InvestmentCard& card : StoryContent::Cards())
        cards.push_back(&card);
    // Open cards move to the front, and both groups keep the order of the content. If B and D are
    // open among A, B, C, D, the list becomes B, D, A, C. Pointers are moved, so the content list
    // itself stays as it is.
    std::stable_partition(cards.begin(), cards.end(),
                          [&](const InvestmentCard* card) { return InvestmentRules::Open(state, *card); });

    RectTransform& summary = PhoneFrame::Row(screen, 0.77f, 0.88f);
    Kit::Text(summary,
              fmt::format("Diinvestasikan {}  •  {} aktif  •  {}/{} kartu", Rupiah(InvestmentRules::Invested(state)),
                          state.Holdings.size(), state.Cards.size(), cards.size()),
              {0.01f, 0, 0.73f, 1}, 14)
        .Style.Wrap = false;
    _phone.Modal.Button(summary, "Portofolio", {0.74f, 0.12f, 0.98f, 0.88f}, [this] { ShowPortfolio(0); });

    const Page shown(cards.size(), RowsPerPage, page);
    // Remembered so that leaving a card leads back to the page it was opened from.
    _page = shown.Index;
    // Each row is 0.15 tall and starts 0.165 below the one before, so the fourth covers 0.105 to
    // 0.255. More rows per page would need smaller steps.
    for (int i = 0; i < shown.Rows; ++i)
        DrawCardRow(PhoneFrame::Row(screen, 0.6f - 0.165f * float(i), 0.75f - 0.165f * float(i)),
                    *cards[std::size_t(shown.First + i)]);
    _phone.PageButtons(screen, shown, [this](int other) { ShowInvestmentApp(other); });
    _phone.PhoneNav(screen, _phone.Home);
}

void InvestmentApp::DrawCardRow(RectTransform& row, const InvestmentCard& card) {
    const bool open = InvestmentRules::Open(_session.State, card);
    const std::size_t offers = InvestmentContent::ListingsFor(card.Id).size();
    const std::string detail = !open        ? HintFor(_session.State, card)
                               : offers > 0 ? fmt::format("{} penawaran berjalan  •  Risiko: {}", offers, card.Risk)
                                            : "Risiko: " + card.Risk;
    // A locked card keeps its name hidden and gets no button. Its detail line tells whom to see
    // instead of the risk.
    PhoneFrame::RowLines(row, open ? card.Name : "???", 17, detail);
    if (open)
        _phone.RowButton(row, "Buka", [this, &card] { ShowInvestmentCard(card); });
}

void InvestmentApp::ShowInvestmentCard(const InvestmentCard& card) {
    RectTransform& screen = _phone.PhoneScreen("KENALI DULU");
    RectTransform& sheet = PhoneFrame::Sheet(screen);
    Kit::Text(sheet, card.Name, {0.03f, 0.86f, 0.97f, 0.98f}, 22);
    Kit::Text(sheet, "Contoh: " + card.Examples, {0.03f, 0.7f, 0.97f, 0.86f}, 15);
    Kit::Text(sheet, "Cara hasil: " + card.Returns, {0.03f, 0.57f, 0.97f, 0.7f}, 15);
    Kit::Text(sheet, "Risiko umum: " + card.Risk, {0.03f, 0.47f, 0.97f, 0.57f}, 15, Skin::Accent);
    Kit::Text(sheet, card.Lesson, {0.03f, 0.17f, 0.97f, 0.47f}, 15, Skin::TextDark, Align::TopLeft);
    // The button appears only if there is something to list, so ShowListings is not reached from
    // here with an empty list.
    if (const std::size_t offers = InvestmentContent::ListingsFor(card.Id).size(); offers > 0)
        _phone.Modal.Button(sheet, fmt::format("Lihat penawaran ({})", offers), {0.5f, 0.04f, 0.955f, 0.16f},
                            [this, &card] { ShowListings(card); });
    else
        Kit::Text(sheet, "Belum ada penawaran berjalan untuk instrumen ini.", {0.03f, 0.03f, 0.97f, 0.15f}, 13,
                  Skin::Accent);
    _phone.PhoneNav(screen, [this] { ShowInvestmentApp(_page); });
}

void InvestmentApp::ShowListings(const InvestmentCard& card) {
    RectTransform& screen = _phone.PhoneScreen(Balances());
    _phone.Modal.SetDailyRedraw([this, &card] { ShowListings(card); });
    Kit::Text(screen, card.Name + " — sedang menghimpun dana", {0.02f, 0.8f, 0.98f, 0.88f}, 16, Skin::Cream);
    const auto offers = InvestmentContent::ListingsFor(card.Id);
    // Rows are 0.23 apart, so the third starts at 0.11 and MostOffers is the number that fits. A
    // card with two offers draws two.
    for (int i = 0; i < std::min(Lists::Count(offers), MostOffers); ++i) {
        RectTransform& row = PhoneFrame::Row(screen, 0.57f - 0.23f * float(i), 0.78f - 0.23f * float(i));
        DrawOffer(row, *offers[i]);
        // The pointer is copied into the callback, because the local list of offers is gone by the
        // time the button is pressed.
        _phone.Modal.Button(row, "Detail", {0.76f, 0.2f, 0.98f, 0.8f},
                            [this, offer = offers[i]] { ShowListing(*offer, 1); });
    }
    _phone.PhoneNav(screen, [this, &card] { ShowInvestmentCard(card); });
}

void InvestmentApp::ShowListing(const InvestmentListing& listing, int units, const std::string& feedback) {
    // Limits the count first, so that the texts, the price and the callbacks below all use the
    // same number.
    units = std::clamp(units, 1, InvestmentRules::MaxUnits);
    RectTransform& screen = _phone.PhoneScreen(Balances());
    // The redraw passes no feedback, so a refusal is shown until the next day and then gives way
    // to the usual advice.
    _phone.Modal.SetDailyRedraw([this, &listing, units] { ShowListing(listing, units); });
    RectTransform& sheet = PhoneFrame::Sheet(screen);
    DrawTerms(sheet, listing);
    DrawUnitPicker(sheet, listing, units);

    // The whole cost must be covered. This one check decides both the advice and the button,
    // except in the tutorial, which blocks buying whatever the player owns.
    const bool affordable = _session.State.Shortfall(units * listing.UnitPrice) == 0;
    const char* advice = _session.TutorialActive() ? "Selesaikan tutorial dulu untuk berinvestasi."
                         : affordable ? "Dibayar dari dompet dulu, lalu rekening. Dana terkunci sampai jatuh tempo."
                                      : "Uangmu belum cukup.";
    Kit::Text(sheet, feedback.empty() ? advice : feedback, {0.03f, 0.03f, 0.55f, 0.16f}, 13, Skin::Accent);
    _phone.Modal
        .Button(sheet, "Investasikan", {0.57f, 0.03f, 0.955f, 0.16f},
                [this, &listing, units] { ConfirmInvestment(listing, units); })
        .Interactable = affordable && !_session.TutorialActive();
    // The result is dereferenced at once, so a listing's Card must be the id of a known card.
    _phone.PhoneNav(screen, [this, &listing] { ShowListings(*StoryContent::Card(listing.Card)); });
}

void InvestmentApp::DrawUnitPicker(RectTransform& sheet, const InvestmentListing& listing, int units) {
    const AdventureState& state = _session.State;
    const int cost = units * listing.UnitPrice;
    RepeatButton(_phone.Modal, sheet, "-", {0.045f, 0.19f, 0.145f, 0.32f}, [this, &listing, units] {
        ShowListing(listing, units - 1);
    }).Interactable = units > 1;
    Kit::Text(sheet, fmt::format("{} unit", units), {0.145f, 0.19f, 0.315f, 0.32f}, 18, Skin::TextDark, Align::Center);
    // One more unit must be affordable, not just the units shown. With 3 units at 100,000 each,
    // the check is made for 400,000.
    RepeatButton(_phone.Modal, sheet, "+", {0.315f, 0.19f, 0.415f, 0.32f}, [this, &listing, units] {
        ShowListing(listing, units + 1);
    }).Interactable = units < InvestmentRules::MaxUnits && state.Shortfall(cost + listing.UnitPrice) == 0;
    Kit::Text(sheet,
              fmt::format("Total {}\nUjrah {} tiap {}  •  pokok kembali Hari ke-{}", Rupiah(cost),
                          Rupiah(InvestmentRules::Payout(listing, units)), listing.PeriodLabel(),
                          state.Day + listing.TenorDays()),
              {0.42f, 0.17f, 0.98f, 0.34f}, 13)
        .Style.Wrap = false;
}

void InvestmentApp::ConfirmInvestment(const InvestmentListing& listing, int units) {
    RectTransform& sheet = PhoneFrame::Sheet(_phone.PhoneScreen("KONFIRMASI"), {0.08f, 0.24f, 0.92f, 0.8f});
    // The day the money returns is counted from the current day, so this page has to be drawn
    // again when the day changes.
    _phone.Modal.SetDailyRedraw([this, &listing, units] { ConfirmInvestment(listing, units); });
    Kit::Text(sheet, "Investasikan " + Rupiah(units * listing.UnitPrice) + "?", {0.05f, 0.72f, 0.95f, 0.94f}, 21,
              Skin::TextDark, Align::Center);
    Kit::Text(sheet, Consequences(_session.State, listing, units), {0.06f, 0.3f, 0.94f, 0.72f}, 15, Skin::TextDark,
              Align::Center);
    _phone.Modal.Button(sheet, "Ya, investasikan", {0.06f, 0.06f, 0.5f, 0.26f},
                        [this, &listing, units] { Buy(listing, units); });
    _phone.Modal.Button(sheet, "Batal", {0.54f, 0.06f, 0.94f, 0.26f},
                        [this, &listing, units] { ShowListing(listing, units); });
    _phone.Modal.FocusFirst();
}

void InvestmentApp::Buy(const InvestmentListing& listing, int units) {
    std::string feedback;
    // The balances are refreshed once more, since they may have changed while the confirmation was
    // open. The rules then decide on current amounts.
    _session.PullBalances();
    // On a refusal nothing is pushed or saved, and the reason appears on the offer's page with the
    // same number of units.
    if (!InvestmentRules::Buy(_session.State, &listing, units, feedback))
        return ShowListing(listing, units, feedback);
    // The new balances must be handed back before ShowPortfolio, which pulls them again and would
    // otherwise bring back the amounts from before the purchase.
    _session.PushBalances();
    // Without a score system the purchase still counts, just without the reward.
    if (auto* score = Systems::ScoreSystem::Instance())
        score->MoveTowardsBalance(InvestingReward);
    _session.Save();
    ShowPortfolio(0);
    _session.Toast(feedback, 7);
}

void InvestmentApp::ShowPortfolio(int page) {
    _session.PullBalances();
    const AdventureState& state = _session.State;
    RectTransform& screen = _phone.PhoneScreen("PORTOFOLIO • Dompet " + Rupiah(state.Money));
    _phone.Modal.SetDailyRedraw([this, page] { ShowPortfolio(page); });
    Kit::Text(screen, "Total diinvestasikan " + Rupiah(InvestmentRules::Invested(state)), {0.02f, 0.8f, 0.98f, 0.88f},
              16, Skin::Cream);
    if (state.Holdings.empty())
        Kit::Text(
            screen,
            "Belum ada investasi. Buka satu instrumen, baca penjelasannya, lalu pilih penawaran yang kamu pahami.",
            {0.08f, 0.4f, 0.92f, 0.7f}, 16, Skin::Cream, Align::Center);
    const Page shown(state.Holdings.size(), RowsPerPage, page);
    for (int i = 0; i < shown.Rows; ++i) {
        const Holding& holding = state.Holdings[std::size_t(shown.First + i)];
        // The row is made before its listing is looked up, so a holding whose listing is not found
        // takes up an empty row and the others keep their places.
        RectTransform& row = PhoneFrame::Row(screen, 0.625f - 0.17f * float(i), 0.78f - 0.17f * float(i));
        if (const InvestmentListing* offer = InvestmentContent::Find(holding.Listing))
            DrawHolding(row, holding, *offer);
    }
    _phone.PageButtons(screen, shown, [this](int other) { ShowPortfolio(other); });
    // Leads to the first page of cards, not to the remembered one, because the portfolio is not
    // tied to a card.
    _phone.PhoneNav(screen, [this] { ShowInvestmentApp(0); });
}

} // namespace Dovi::Adventure
