/*
 * Declares builders for the town's props; each call returns new pictures by value, and an emote
 * pairs its picture with a name.
 */
#pragma once

#include "common/Canvas.h"

#include <string_view>

namespace Dovi::Art::People {

Canvas CatSheet();
Canvas CoinSheet();
Canvas Voucher();
Canvas Atm();
Canvas RouteArrow();

struct Emote {
    std::string_view Name;
    Canvas Picture;
};

std::vector<Emote> Emotes();

} // namespace Dovi::Art::People
