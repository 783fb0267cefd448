#pragma once

#include <string>

namespace Dovi::Adventure {

/// What the phone remembers about one kind of investment, once its quest is done.
struct InvestmentCard {
    std::string Id;
    std::string Name;
    std::string Examples;
    std::string Returns;
    std::string Risk;
    std::string Lesson;
    int Stars = 0;
};

} // namespace Dovi::Adventure
