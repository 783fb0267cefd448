/*
 * Sorts an input into eight facings by testing each axis against a threshold on its own.
 */
#include "framework/player/FacingDirection.h"

namespace Dovi::Player {

FacingDirection FacingFor(Vec2 input, FacingDirection current) {
    constexpr float Threshold = 0.4f;
    const bool east = input.x > Threshold, west = input.x < -Threshold;
    if (input.y > Threshold)
        return east ? FacingDirection::NorthEast : west ? FacingDirection::NorthWest : FacingDirection::North;
    if (input.y < -Threshold)
        return east ? FacingDirection::SouthEast : west ? FacingDirection::SouthWest : FacingDirection::South;
    // Here y is too slight to count: (0.5, 0.3) gives East, and (0.3, 0.4) keeps the current
    // facing.
    return east ? FacingDirection::East : west ? FacingDirection::West : current;
}

} // namespace Dovi::Player
