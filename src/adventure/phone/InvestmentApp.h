#pragma once

#include "adventure/phone/PhoneFrame.h"
#include "model/content/InvestmentCard.h"
#include "model/content/InvestmentContent.h"

namespace Dovi::Adventure {

/// The instruments' cards, the sukuk on offer, and what the player holds.
class InvestmentApp {
public:
    InvestmentApp(ChapterSession& session, PhoneFrame& phone) : _session(session), _phone(phone) {}

    void ShowInvestmentApp(int page);

private:
    void DrawCardRow(RectTransform& row, const InvestmentCard& card);
    void ShowInvestmentCard(const InvestmentCard& card);
    void ShowListings(const InvestmentCard& card);
    void ShowListing(const InvestmentListing& listing, int units, const std::string& feedback = {});
    void DrawUnitPicker(RectTransform& sheet, const InvestmentListing& listing, int units);
    void ConfirmInvestment(const InvestmentListing& listing, int units);
    void Buy(const InvestmentListing& listing, int units);
    void ShowPortfolio(int page);
    std::string Balances();

    ChapterSession& _session;
    PhoneFrame& _phone;

    /// The page of cards that "Kembali" leads back to.
    int _page = 0;
};

} // namespace Dovi::Adventure
