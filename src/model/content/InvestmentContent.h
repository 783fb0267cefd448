#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Dovi::Adventure {

/// A sukuk on offer: it pays a fixed lease fee (ujrah) each period and gives the principal back after the last.
struct InvestmentListing {
    std::string Id;
    /// The investment card whose page shows it.
    std::string Card;
    std::string Name;
    std::string Issuer;
    std::string Place;
    std::string Akad;
    std::string Description;
    std::string Risk;
    std::string Impact;
    std::string MaturityNote;
    int UnitPrice = 0;
    /// The ujrah of one period, in basis points of the principal.
    int RateBp = 0;
    int PeriodDays = 1;
    int Periods = 0;
    int FundedPercent = 0;

    int TenorDays() const { return PeriodDays * Periods; }
    /// "hari" or "2 hari".
    std::string PeriodLabel() const;
    /// "2% / 2 hari".
    std::string RateLabel() const;
};

namespace InvestmentContent {

/// The instant-loan app that shares the phone with the investments.
inline constexpr char LoanAppName[] = "DanaKilat";

const std::vector<InvestmentListing>& Listings();
const InvestmentListing* Find(std::string_view id);
std::vector<const InvestmentListing*> ListingsFor(std::string_view card);

} // namespace InvestmentContent
} // namespace Dovi::Adventure
