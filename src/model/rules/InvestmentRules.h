#pragma once

#include "model/content/InvestmentCard.h"
#include "model/content/InvestmentContent.h"
#include "model/rules/AdventureState.h"

namespace Dovi::Adventure::InvestmentRules {

inline constexpr int MaxHoldings = 12;
inline constexpr int MaxUnits = 20;
inline constexpr int MaxBalance = AdventureState::MaxBalance;

/// A card's page opens once it is earned, or from the start when it has something to sell.
bool Open(const AdventureState& state, const InvestmentCard& card);

/// The ujrah of one period.
int Payout(const InvestmentListing& listing, int units);
int Invested(const AdventureState& state);
/// The holding's listing must exist, as it does in any valid state.
int NextPayoutDay(const Holding& holding);
int Funds(const AdventureState& state);

bool Buy(AdventureState& state, const InvestmentListing* listing, int units, std::string& feedback);

/// At dawn: pays all that has fallen due and says so, or says nothing.
std::optional<std::string> Settle(AdventureState& state);

bool Valid(const AdventureState& state);

} // namespace Dovi::Adventure::InvestmentRules
