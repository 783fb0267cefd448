#pragma once

#include "framework/systems/TimeSystem.h"
#include "model/rules/NpcSchedule.h"

namespace Dovi::Adventure {

/// With its minutes as a fraction. A scene with no clock stands at noon.
inline float CurrentHour() {
    const auto* clock = Systems::TimeSystem::Instance();
    return clock ? float(clock->CurrentHour()) + float(clock->CurrentMinute()) / 60 : 12;
}

inline DayPart CurrentPart() {
    return NpcSchedule::PartOf(int(CurrentHour()));
}

} // namespace Dovi::Adventure
