#pragma once

#include "model/content/InvestmentContent.h"
#include "model/rules/AdventureState.h"

#include <array>

/// The instant loan: a fee kept up front, interest every day, and a fine on top once it is late.
namespace Dovi::Adventure::PinjolRules {

inline constexpr const char* AppName = InvestmentContent::LoanAppName;
inline constexpr std::array<int, 3> Amounts = {100'000, 300'000, 500'000};
inline constexpr int AdminBp = 1000;
inline constexpr int DailyBp = 500;
inline constexpr int DueDays = 5;
inline constexpr int LateFee = 10'000;
inline constexpr int MaxDebt = 3'000'000;
inline constexpr int MaxBalance = AdventureState::MaxBalance;

/// What reaches the wallet after the admin fee.
int Received(int amount);
/// What a loan has grown to after so many days with nothing repaid.
int DebtAfter(int amount, int days);
int DueDay(const AdventureState& state);
bool Overdue(const AdventureState& state);

bool Borrow(AdventureState& state, int amount, std::string& feedback);
/// Takes no more than is owed.
bool Repay(AdventureState& state, int amount, std::string& feedback);

/// At dawn: grows the debt for every day not yet counted and says so, or says nothing.
std::optional<std::string> Accrue(AdventureState& state);

bool Valid(const AdventureState& state);

} // namespace Dovi::Adventure::PinjolRules
