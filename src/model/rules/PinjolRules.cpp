/*
 * Runs a single loan held in the state's debt fields. Borrowing opens it, each dawn compounds it,
 * and repaying shrinks it until the closing step clears the record. A Debt of zero means that no
 * loan is running. DebtAccruedDay is the last day already charged, which keeps a repeated accrual
 * on the same day from charging twice.
 */
#include "model/rules/PinjolRules.h"

#include "model/content/Lists.h"
#include "model/rules/Checks.h"
#include "model/rules/Refusals.h"

#include <fmt/core.h>

#include <limits>

namespace Dovi::Adventure::PinjolRules {
namespace {

using Refusals::Refuse;

constexpr int PercentInBp = 100;
constexpr int WholeInBp = 100 * PercentInBp;

// Multiplies in 64 bits before dividing, and drops any fraction.
std::int64_t Share(int amount, int basisPoints) {
    return std::int64_t{amount} * basisPoints / WholeInBp;
}

// Interest is taken on the current debt, so it compounds: 100,000 becomes 105,000, or 115,000 when
// late. Growth stops at MaxDebt.
int Grow(int debt, bool late) {
    return static_cast<int>(std::min<std::int64_t>(MaxDebt, debt + Share(debt, DailyBp) + (late ? LateFee : 0)));
}

std::string CloseLoan(AdventureState& state) {
    // Read before the fields are cleared below. Borrowing 100,000 brings in 90,000, so paying back
    // 105,000 makes the cost 15,000.
    const int received = Received(state.DebtPrincipal);
    const int cost = std::max(0, state.DebtPaid - received);
    state.Note(fmt::format("Pinjol {} lunas: menerima {}, membayar total {} — ongkos utangnya {}.", AppName,
                           Rupiah(received), Rupiah(state.DebtPaid), Rupiah(cost)));
    // Valid accepts a Debt of zero only with all of these at zero too.
    state.DebtPrincipal = state.DebtDay = state.DebtAccruedDay = state.DebtPaid = 0;
    return fmt::format("Lunas. Ongkos pinjaman ini {} — catat baik-baik.", Rupiah(cost));
}

} // namespace

int Received(int amount) {
    return static_cast<int>(amount - Share(amount, AdminBp));
}

int DebtAfter(int amount, int days) {
    // Days 1 to 5 bear interest alone and the fine starts on day 6, matching the day-by-day growth
    // in Accrue.
    for (int day = 1; day <= days; ++day)
        amount = Grow(amount, day > DueDays);
    return amount;
}

int DueDay(const AdventureState& state) {
    return state.DebtDay + DueDays;
}

bool Overdue(const AdventureState& state) {
    // The due day itself is not late.
    return state.Debt > 0 && state.Day > DueDay(state);
}

bool Borrow(AdventureState& state, int amount, std::string& feedback) {
    if (!Lists::Contains(Amounts, amount))
        return Refuse(feedback, "Nominal tidak tersedia.");
    if (state.TutorialStep != 0)
        return Refuse(feedback, Refusals::TutorialFirst);
    if (state.Debt > 0)
        return Refuse(feedback, "Masih ada pinjaman berjalan. Lunasi dulu sebelum meminjam lagi.");
    const int received = Received(amount);
    // Subtracting from the limit tests the room left without first forming a sum above it.
    if (state.Money > MaxBalance - received)
        return Refuse(feedback, "Dompetmu masih penuh — kamu tidak butuh pinjaman.");

    state.Money += received;
    // The full amount is owed, although the wallet received less.
    state.Debt = state.DebtPrincipal = amount;
    // The day of borrowing counts as already charged, so interest starts the next day.
    state.DebtDay = state.DebtAccruedDay = state.Day;
    state.Note(fmt::format(
        "Pinjol {}: pinjam {}, diterima {}; utang tumbuh {}% per hari. Tambahan atas utang seperti ini adalah riba.",
        AppName, Rupiah(amount), Rupiah(received), DailyBp / PercentInBp));
    feedback = fmt::format("{} masuk dompet • utangmu {}, jatuh tempo Hari ke-{}.", Rupiah(received), Rupiah(amount),
                           DueDay(state));
    return true;
}

bool Repay(AdventureState& state, int amount, std::string& feedback) {
    if (state.Debt <= 0)
        return Refuse(feedback, "Tidak ada pinjaman berjalan.");
    // An offer above the debt becomes exactly the debt. The cut comes before the funds check, so
    // only what is owed has to be affordable.
    amount = std::min(amount, state.Debt);
    if (amount <= 0)
        return Refuse(feedback, "Nominal tidak sah.");
    if (const int shortfall = state.Shortfall(amount))
        return Refuse(feedback, Refusals::Short(shortfall));

    state.Spend(amount);
    state.Debt -= amount;
    // A saved game may claim to have repaid any sum at all.
    state.DebtPaid = std::min(state.DebtPaid, std::numeric_limits<int>::max() - amount) + amount;
    // CloseLoan reads DebtPaid, so this payment must be added to it first.
    feedback = state.Debt > 0 ? fmt::format("{} dibayar • sisa utang {}.", Rupiah(amount), Rupiah(state.Debt))
                              : CloseLoan(state);
    return true;
}

std::optional<std::string> Accrue(AdventureState& state) {
    if (state.Debt <= 0 || state.DebtAccruedDay >= state.Day)
        return std::nullopt;
    const int before = state.Debt;
    // Each missed day is judged late or not by itself. With the due day at 6 and day 5 already
    // charged, a call on day 7 adds interest for day 6, then interest and the fine for day 7.
    for (int day = state.DebtAccruedDay + 1; day <= state.Day; ++day)
        state.Debt = Grow(state.Debt, day > DueDay(state));
    state.DebtAccruedDay = state.Day;

    const std::string increase = Rupiah(state.Debt - before);
    if (Overdue(state))
        return fmt::format("{} MENAGIH: lewat jatuh tempo • utang naik {} jadi {} (bunga + denda).", AppName, increase,
                           Rupiah(state.Debt));
    return fmt::format("{}: bunga harian {} • utang kini {}.", AppName, increase, Rupiah(state.Debt));
}

bool Valid(const AdventureState& state) {
    // A negative debt passes this test by and fails the range check below.
    if (state.Debt == 0)
        return state.DebtPrincipal == 0 && state.DebtDay == 0 && state.DebtAccruedDay == 0 && state.DebtPaid == 0;
    // The last charged day must lie between the day of borrowing and today.
    return Within(state.Debt, 1, MaxDebt) && state.DebtPaid >= 0 && Lists::Contains(Amounts, state.DebtPrincipal) &&
           state.DebtDay >= 1 && Within(state.DebtAccruedDay, state.DebtDay, state.Day);
}

} // namespace Dovi::Adventure::PinjolRules
