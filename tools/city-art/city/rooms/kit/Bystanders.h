#pragma once

#include "city/rooms/kit/Assembly.h"

// People painted into a room. Nobody can talk to them, so each is turned away, asleep or busy.
namespace Dovi::Art::City::Indoors {

enum class Head { Hair, Cap, Headscarf };

/// Seen from behind, down to the seat.
Canvas SeatedAway(Head head, const Ramp& clothes);
Canvas NewspaperReader(const Ramp& clothes);
Canvas DozingWoman(const Ramp& clothes);
/// Head and shoulders, eyes down on the paperwork.
Canvas Clerk(Head head, const Ramp& clothes);

} // namespace Dovi::Art::City::Indoors
