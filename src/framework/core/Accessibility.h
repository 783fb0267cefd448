#pragma once

#include "engine/Engine.h"

/// Read from the store on every call, so that a changed setting holds at once.
namespace Dovi::Core::Accessibility {

inline constexpr char LargeTextKey[] = "Dovi_LargeText";
inline constexpr char ReducedMotionKey[] = "Dovi_ReducedMotion";
inline constexpr char ReducedFlashKey[] = "Dovi_ReducedFlash";

inline bool LargeText() {
    return Preferences().GetInt(LargeTextKey) == 1;
}

inline bool ReducedMotion() {
    return Preferences().GetInt(ReducedMotionKey) == 1;
}

inline bool ReducedFlash() {
    return Preferences().GetInt(ReducedFlashKey) == 1;
}

} // namespace Dovi::Core::Accessibility
