#pragma once

#include <string>

namespace Dovi::Adventure {

/// The outside pages that a chapter's ending offers for further reading. The build supplies the addresses.
struct ReferencePages {
    /// The religious authority on electronic money.
    std::string MuiUrl;
    /// The same authority on credit.
    std::string CreditUrl;
    /// The financial authority on suspect investments.
    std::string OjkUrl;

    const std::string& For(int chapter) const { return chapter == 5 ? OjkUrl : chapter == 2 ? CreditUrl : MuiUrl; }
};

} // namespace Dovi::Adventure
