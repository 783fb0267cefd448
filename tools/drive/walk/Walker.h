#pragma once

#include "device/VirtualDevice.h"

namespace Dovi::Drive {

enum class WalkResult {
    /// At the goal, or as near as the floor allows, and turned towards it.
    Arrived,

    /// A screen is open, or a door has taken the player.
    Interrupted,
    NoPlayer,
    NoWay,
    Stuck
};

/// Holds the controls for one of the eight directions, or lets go of them for zero.
using Steering = std::function<void(Vec2i direction)>;
void SteerByKeys(Vec2i direction);

/// Steers the player to a world point, around obstacles and other doors.
WalkResult Walk(VirtualDevice& device, Vec2 goal, const Steering& steer = SteerByKeys);

/// Why a walk failed; empty for one that arrived or was interrupted.
std::string_view FailureOf(WalkResult result);

} // namespace Dovi::Drive
