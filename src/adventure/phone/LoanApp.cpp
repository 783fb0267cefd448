/*
 * Shows what a loan costs before it is taken, and then the debt until it is paid off.
 * ShowPinjolApp is the way in: it refreshes the balances and draws the debt page if anything is
 * owed, or else the advertisement with its amounts. An amount leads to ShowPinjolOffer, where the
 * player walks away or borrows. BorrowPinjol and RepayPinjol change the state through the rules,
 * push the balances, save, and return to ShowPinjolApp, which picks the page that now fits.
 */
#include "adventure/phone/LoanApp.h"

#include "adventure/screens/RepeatButton.h"
#include "base/NumberFormat.h"
#include "base/Utf8.h"
#include "framework/systems/ScoreSystem.h"
#include "model/rules/InvestmentRules.h"
#include "model/rules/PinjolRules.h"

#include <fmt/format.h>

namespace Dovi::Adventure {
namespace {

using Systems::ScoreSystem;

constexpr int InstallmentStep = 50'000;
constexpr float WalkAwayReward = 2, PaidOffReward = 8, BorrowingPenalty = 10;
constexpr int PreviewDays[] = {3, 7, 14};
// Basis points become whole per cent: 500 gives 5. The division drops any remainder, so 250 would
// be shown as 2.
constexpr int DailyPercent = PinjolRules::DailyBp / 100, AdminPercent = PinjolRules::AdminBp / 100;

void DrawCosts(RectTransform& sheet, int amount) {
    Kit::Text(sheet, "Pinjam " + Rupiah(amount), {0.04f, 0.87f, 0.96f, 0.98f}, 21);
    Kit::Text(sheet,
              fmt::format("Masuk dompet hanya {} — biaya admin {}% dipotong di depan.",
                          Rupiah(PinjolRules::Received(amount)), AdminPercent),
              {0.04f, 0.78f, 0.96f, 0.87f}, 14, Skin::Accent);
    // Three lines, 0.085 apart, run from 0.76 down to 0.51, just above the text about other ways,
    // which starts at 0.48. Another preview day would run into it.
    float top = 0.76f;
    for (const int days : PreviewDays) {
        Kit::Text(sheet, fmt::format("Kalau baru dibayar {} hari lagi", days), {0.04f, top - 0.08f, 0.62f, top}, 15);
        Kit::Text(sheet, Rupiah(PinjolRules::DebtAfter(amount, days)), {0.62f, top - 0.08f, 0.96f, top}, 15,
                  Skin::TextDark, Align::Right)
            .Style.Bold = true;
        top -= 0.085f;
    }
}

} // namespace

void LoanApp::ShowPinjolApp(const std::string& feedback) {
    _session.PullBalances();
    RectTransform& screen =
        _phone.PhoneScreen(Utf8::ToUpper(PinjolRules::AppName) + " • Dompet " + Rupiah(_session.State.Money));
    // The redraw leaves the feedback out, so an old answer does not stay on the page into the next
    // day.
    _phone.Modal.SetDailyRedraw([this] { ShowPinjolApp(); });
    if (_session.State.Debt > 0)
        ShowDebt(screen, feedback);
    else
        ShowAdvertisement(screen, feedback);
    _phone.PhoneNav(screen, _phone.Home);
}

void LoanApp::ShowAdvertisement(RectTransform& screen, const std::string& feedback) {
    Kit::Text(screen, "Cair 1 menit!  Tanpa jaminan!  Tanpa ribet!", {0.02f, 0.78f, 0.98f, 0.88f}, 19,
              Skin::OrangeLight, Align::Center);
    Kit::Text(screen, "Dovi (Batin): Kalau semudah ini, siapa yang menanggung harganya? Lihat dulu angkanya.",
              {0.04f, 0.68f, 0.96f, 0.78f}, 14, Skin::Cream, Align::Center);
    // Rows are 0.155 tall and 0.17 apart. The third ends at 0.165, right above the feedback line
    // at 0.16, so there is room for three amounts.
    float top = 0.66f;
    for (const int amount : PinjolRules::Amounts) {
        RectTransform& row = PhoneFrame::Row(screen, top - 0.155f, top);
        PhoneFrame::RowLines(row, "Pinjam " + Rupiah(amount), 17,
                             fmt::format("Diterima {}  •  bunga {}% per HARI  •  tempo {} hari",
                                         Rupiah(PinjolRules::Received(amount)), DailyPercent, PinjolRules::DueDays));
        _phone.RowButton(row, "Lihat", [this, amount] { ShowPinjolOffer(amount); });
        top -= 0.17f;
    }
    Kit::Text(screen, feedback, {0.04f, 0.09f, 0.96f, 0.16f}, 13, Skin::OrangeLight, Align::Center);
}

void LoanApp::ShowDebt(RectTransform& screen, const std::string& feedback) {
    const AdventureState& state = _session.State;
    const bool overdue = PinjolRules::Overdue(state);
    const int dueDay = PinjolRules::DueDay(state);
    // Tomorrow's debt is one more day of interest, plus the late fee if the due day is today or
    // already past, and never above MaxDebt. With day 10 as the due day, the fee is left out on
    // day 9 and included on day 10, because day 11 will be late.
    const int tomorrow = std::min(PinjolRules::MaxDebt, PinjolRules::DebtAfter(state.Debt, 1) +
                                                            (dueDay <= state.Day ? PinjolRules::LateFee : 0));
    // The 5% is written out in both warnings, so a change to DailyBp has to be made here as well.
    const char* warning = overdue ? "Tiap hari terlambat: bunga 5% ditambah denda. Lunasi secepat mungkin."
                                  : "Setiap malam utang ini bertambah 5% — dari jumlah yang sudah membengkak.";

    RectTransform& sheet = PhoneFrame::Sheet(screen);
    Kit::Text(sheet, overdue ? "LEWAT JATUH TEMPO" : "PINJAMAN BERJALAN", {0.04f, 0.86f, 0.96f, 0.97f}, 16,
              Skin::Accent, Align::Center);
    Kit::Text(sheet, "Utang " + Rupiah(state.Debt), {0.04f, 0.7f, 0.96f, 0.86f}, 30, Skin::TextDark, Align::Center);
    Kit::Text(sheet,
              fmt::format("Dipinjam {}, diterima hanya {}  •  sudah dicicil {}\nJatuh tempo Hari ke-{} (sekarang Hari "
                          "ke-{})  •  besok jadi {}",
                          Rupiah(state.DebtPrincipal), Rupiah(PinjolRules::Received(state.DebtPrincipal)),
                          Rupiah(state.DebtPaid), dueDay, state.Day, Rupiah(tomorrow)),
              {0.04f, 0.5f, 0.96f, 0.7f}, 14, Skin::TextDark, Align::Center);
    // An answer to the last payment takes the place of the warning until the page is next drawn
    // without one.
    Kit::Text(sheet, feedback.empty() ? warning : feedback, {0.06f, 0.36f, 0.94f, 0.5f}, 14, Skin::Accent,
              Align::Center);

    // The button pays what it says, even if a dawn has raised the debt since it was drawn.
    _phone.Modal
        .Button(sheet, "Lunasi " + Rupiah(state.Debt), {0.06f, 0.19f, 0.94f, 0.34f},
                [this, debt = state.Debt] { RepayPinjol(debt); })
        .Interactable = state.Shortfall(state.Debt) == 0;
    // An instalment must leave something owing. At 50,000 or less this button is off, and paying
    // in full is the way to clear the debt.
    RepeatButton(_phone.Modal, sheet, "Cicil " + Rupiah(InstallmentStep), {0.06f, 0.04f, 0.94f, 0.17f}, [this] {
        RepayPinjol(InstallmentStep);
    }).Interactable = state.Debt > InstallmentStep && state.Shortfall(InstallmentStep) == 0;
}

void LoanApp::ShowPinjolOffer(int amount) {
    _session.PullBalances();
    RectTransform& screen = _phone.PhoneScreen("HITUNG DULU");
    _phone.Modal.SetDailyRedraw([this, amount] { ShowPinjolOffer(amount); });
    RectTransform& sheet = PhoneFrame::Sheet(screen);
    DrawCosts(sheet, amount);

    std::string alternatives = "Jalan lain: tarik tabungan lewat ATM  •  tunda belanja yang bukan kebutuhan  •  "
                               "bicarakan sewa dengan Bu Tini (tunggakan dicatat, tanpa bunga).";
    // Shown only to a player who has money invested, to explain why it cannot help now.
    if (const int invested = InvestmentRules::Invested(_session.State); invested > 0)
        alternatives += "  " + Rupiah(invested) + "-mu sedang terkunci di investasi — lain kali sisakan dana darurat.";
    Kit::Text(sheet, alternatives, {0.04f, 0.26f, 0.96f, 0.48f}, 13, Skin::TextDark, Align::TopLeft);
    Kit::Text(sheet, "Tambahan atas utang adalah riba — dan ini berbunga tiap hari.", {0.04f, 0.18f, 0.96f, 0.25f}, 13,
              Skin::Accent);

    // The reward belongs to this button alone. Going back through the navigation leads to the same
    // page without reward or message.
    _phone.Modal.Button(sheet, "Tidak jadi", {0.05f, 0.03f, 0.55f, 0.15f}, [this] {
        if (ScoreSystem* score = ScoreSystem::Instance())
            score->MoveTowardsBalance(WalkAwayReward);
        ShowPinjolApp("Keputusan bijak. Cari jalan yang tidak menjerat.");
    });
    Button& borrow = _phone.Modal.Button(sheet, "Tetap pinjam", {0.6f, 0.03f, 0.95f, 0.15f},
                                         [this, amount] { BorrowPinjol(amount); });
    Skin::StyleButton(borrow, true);
    // In the tutorial the costs can be read, but the loan cannot be taken.
    borrow.Interactable = !_session.TutorialActive();
    _phone.PhoneNav(screen, [this] { ShowPinjolApp(); });
}

void LoanApp::BorrowPinjol(int amount) {
    std::string feedback;
    _session.PullBalances();
    // A refused loan changes no balance and no score. The reason is shown on the page that the
    // player returns to.
    if (!PinjolRules::Borrow(_session.State, amount, feedback))
        return ShowPinjolApp(feedback);
    // Pushed before ShowPinjolApp, which pulls the balances again and would otherwise undo the
    // money just received.
    _session.PushBalances();
    if (ScoreSystem* score = ScoreSystem::Instance())
        score->AdjustShariaCompliance(-BorrowingPenalty);
    _session.Save();
    ShowPinjolApp();
    // The message goes into a toast, which leaves the debt page's own line free for its warning
    // about interest.
    _session.Toast(feedback, 8);
}

void LoanApp::RepayPinjol(int amount) {
    std::string feedback;
    _session.PullBalances();
    if (PinjolRules::Repay(_session.State, amount, feedback)) {
        _session.PushBalances();
        // The debt is read after the payment, so the reward comes only with the one that clears
        // it. Paying 50,000 of 70,000 leaves 20,000 and earns nothing yet.
        if (ScoreSystem* score = ScoreSystem::Instance(); score && _session.State.Debt == 0)
            score->MoveTowardsBalance(PaidOffReward);
        _session.Save();
    }
    // Reached whether or not the payment went through, so the player gets an answer in both cases.
    // Once the debt is zero, it appears under the advertisement.
    ShowPinjolApp(feedback);
}

} // namespace Dovi::Adventure
