#pragma once

#include "adventure/phone/PhoneFrame.h"

namespace Dovi::Adventure {

/// The instant-loan app: its advertisement, the sober sum behind it, and the debt once there is one.
class LoanApp {
public:
    LoanApp(ChapterSession& session, PhoneFrame& phone) : _session(session), _phone(phone) {}

    void ShowPinjolApp(const std::string& feedback = {});

private:
    void ShowAdvertisement(RectTransform& screen, const std::string& feedback);
    void ShowDebt(RectTransform& screen, const std::string& feedback);
    void ShowPinjolOffer(int amount);
    void BorrowPinjol(int amount);
    void RepayPinjol(int amount);

    ChapterSession& _session;
    PhoneFrame& _phone;
};

} // namespace Dovi::Adventure
