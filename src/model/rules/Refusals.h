#pragma once

#include "base/NumberFormat.h"

#include <string>
#include <utility>

/// The ways in which the phone's money apps say no.
namespace Dovi::Adventure::Refusals {

inline constexpr char TutorialFirst[] = "Selesaikan tutorial dulu.";

inline std::string Short(int amount) {
    return "Uangmu kurang " + Rupiah(amount) + ".";
}

inline bool Refuse(std::string& feedback, std::string reason) {
    feedback = std::move(reason);
    return false;
}

} // namespace Dovi::Adventure::Refusals
