/*
 * Formats whole amounts with a dot between thousands.
 */
#include "base/NumberFormat.h"

namespace Dovi {

std::string Grouped(std::int64_t amount) {
    std::string text = std::to_string(amount);
    const int firstDigit = amount < 0 ? 1 : 0;
    // Working from the right keeps the remaining positions valid. "-123456" becomes "-123.456";
    // the next position is the first digit, so no dot follows the sign.
    for (int at = int(text.size()) - 3; at > firstDigit; at -= 3)
        text.insert(std::size_t(at), 1, '.');
    return text;
}

std::string Rupiah(std::int64_t amount) {
    return "Rp" + Grouped(amount);
}

} // namespace Dovi
