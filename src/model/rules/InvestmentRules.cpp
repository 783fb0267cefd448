/*
 * Carries a holding from purchase to maturity. Buying spends the cost and records the units and
 * start day; settling pays the periods that have elapsed since, and removes the holding once the
 * last one is paid. PaidPeriods ties the two together: it rises to the number of periods due, so
 * settling twice on one day pays once. Validation accepts only holdings that settling could have
 * left behind or has yet to catch up with.
 */
#include "model/rules/InvestmentRules.h"

#include "model/content/Lists.h"
#include "model/rules/Checks.h"
#include "model/rules/Refusals.h"

#include <fmt/core.h>

namespace Dovi::Adventure::InvestmentRules {
namespace {

using Refusals::Refuse;

// Rates are in basis points, so 10,000 is the whole.
constexpr int WholeInBp = 10'000;

// Totals over all holdings, kept in 64 bits until Credit applies the balance limit.
struct Proceeds {
    std::int64_t Ujrah = 0;
    std::int64_t Principal = 0;
};

// Only whole periods count, up to the listing's last. With a start on day 5 and periods of 30
// days, day 34 gives 0 and day 35 gives 1.
int PeriodsDue(const Holding& holding, const InvestmentListing& listing, int day) {
    return std::min(listing.Periods, (day - holding.StartDay) / listing.PeriodDays);
}

/// Returns whether the holding has matured.
bool Collect(AdventureState& state, Holding& holding, Proceeds& proceeds) {
    // A holding whose listing is unknown is neither paid nor removed.
    const InvestmentListing* listing = InvestmentContent::Find(holding.Listing);
    if (!listing)
        return false;
    const int due = PeriodsDue(holding, *listing, state.Day);
    if (holding.PaidPeriods >= due)
        return false;
    // Catches up on skipped days: with 3 periods due and 1 paid, two payouts are added.
    proceeds.Ujrah += std::int64_t{Payout(*listing, holding.Units)} * (due - holding.PaidPeriods);
    holding.PaidPeriods = due;
    if (due < listing->Periods)
        return false;
    // The principal comes back once, with the final period, because the caller then erases the
    // holding.
    proceeds.Principal += std::int64_t{listing->UnitPrice} * holding.Units;
    if (!listing->MaturityNote.empty())
        state.Note(listing->MaturityNote);
    return true;
}

/// Fills the wallet, then the bank. A state above the limit could not be saved, so the rest is let go.
void Credit(AdventureState& state, std::int64_t amount) {
    // The sum is taken in 64 bits, as it may pass MaxBalance before it is split.
    const std::int64_t cash = state.Money + amount;
    state.Money = static_cast<int>(std::min<std::int64_t>(cash, MaxBalance));
    // What the wallet could not take moves on: if it has room for 10 and 30 arrives, the bank is
    // offered 20.
    state.Bank = static_cast<int>(std::min<std::int64_t>(state.Bank + cash - state.Money, MaxBalance));
}

} // namespace

bool Open(const AdventureState& state, const InvestmentCard& card) {
    return Lists::Contains(state.Cards, card.Id) || !InvestmentContent::ListingsFor(card.Id).empty();
}

int Payout(const InvestmentListing& listing, int units) {
    // Divides last so that only the final result is rounded down: 3 units at 100,000 and 50 basis
    // points give 1,500.
    return static_cast<int>(std::int64_t{listing.UnitPrice} * units * listing.RateBp / WholeInBp);
}

// Counts purchase prices only, without ujrah, and passes over holdings whose listing is unknown.
int Invested(const AdventureState& state) {
    int invested = 0;
    for (const Holding& holding : state.Holdings)
        if (const InvestmentListing* listing = InvestmentContent::Find(holding.Listing))
            invested += holding.Units * listing->UnitPrice;
    return invested;
}

int NextPayoutDay(const Holding& holding) {
    // Starting on day 5 with 2 periods of 30 days paid, the next falls on day 95.
    return holding.StartDay + (holding.PaidPeriods + 1) * InvestmentContent::Find(holding.Listing)->PeriodDays;
}

int Funds(const AdventureState& state) {
    return state.Money + state.Bank;
}

// Every refusal comes before the first change, so a false result leaves the state as it was.
bool Buy(AdventureState& state, const InvestmentListing* listing, int units, std::string& feedback) {
    if (!listing)
        return Refuse(feedback, "Penawaran tidak ditemukan.");
    if (state.TutorialStep != 0)
        return Refuse(feedback, Refusals::TutorialFirst);
    // Checked before the cost is worked out, so the cost is never based on zero, negative or
    // excessive units.
    if (!Within(units, 1, MaxUnits))
        return Refuse(feedback, fmt::format("Jumlah unit 1–{}.", MaxUnits));
    if (Lists::Count(state.Holdings) >= MaxHoldings)
        return Refuse(feedback, "Portofoliomu sudah penuh. Tunggu ada yang jatuh tempo.");
    const int cost = units * listing->UnitPrice;
    if (const int shortfall = state.Shortfall(cost))
        return Refuse(feedback, Refusals::Short(shortfall));

    state.Spend(cost);
    state.Holdings.push_back({.Listing = listing->Id, .Units = units, .StartDay = state.Day});
    state.Note(fmt::format("Investasi: {} ({}) — dana terkunci sampai jatuh tempo; hasilnya ujrah, bukan bunga.",
                           listing->Name, listing->Akad));
    feedback = fmt::format("{} unit {} dibeli • ujrah {} tiap {}.", units, listing->Name,
                           Rupiah(Payout(*listing, units)), listing->PeriodLabel());
    return true;
}

std::optional<std::string> Settle(AdventureState& state) {
    Proceeds proceeds;
    // Erasing yields the next holding, so the loop must not step forward again after a removal.
    for (auto holding = state.Holdings.begin(); holding != state.Holdings.end();)
        holding = Collect(state, *holding, proceeds) ? state.Holdings.erase(holding) : holding + 1;
    if (proceeds.Ujrah == 0 && proceeds.Principal == 0)
        return std::nullopt;

    Credit(state, proceeds.Ujrah + proceeds.Principal);
    if (proceeds.Principal == 0)
        return fmt::format("Ujrah sukuk {} masuk dompet.", Rupiah(proceeds.Ujrah));
    return fmt::format("Ujrah sukuk {} + pokok jatuh tempo {} masuk dompet.", Rupiah(proceeds.Ujrah),
                       Rupiah(proceeds.Principal));
}

bool Valid(const AdventureState& state) {
    const auto running = [&](const Holding& holding) {
        const InvestmentListing* listing = InvestmentContent::Find(holding.Listing);
        // The listing is tested first because the later checks read it. PaidPeriods may lag behind
        // what is due, but may not reach the last period, since such a holding would already have
        // been erased.
        return listing && Within(holding.Units, 1, MaxUnits) && Within(holding.StartDay, 1, state.Day) &&
               Within(holding.PaidPeriods, 0, PeriodsDue(holding, *listing, state.Day)) &&
               holding.PaidPeriods < listing->Periods;
    };
    return Lists::Count(state.Holdings) <= MaxHoldings && Lists::All(state.Holdings, running);
}

} // namespace Dovi::Adventure::InvestmentRules
