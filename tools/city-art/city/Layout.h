#pragma once

#include "common/Canvas.h"

#include <optional>
#include <string>
#include <vector>

namespace Dovi::Art::City {

inline constexpr int Tile = 16;
inline constexpr int PixelsPerUnit = 32;

/// One side of a way between two places. Each side says only where people arrive in its own place, so neither needs
/// the other's measurements.
struct Door {
    /// The area it leads to, which must have a door back.
    std::string To;
    /// Shown over the entrance. In the town, "OUT" marks the way out of a building.
    std::string Label;
    /// The middle of the trigger, which is 35 by 16 pixels.
    Point At;
    /// Where someone coming from `To` lands: at least 20 pixels above or below `At`.
    Point Arrival;
    /// The entrance arrow floats this far above `At`.
    int Height = 36;
};

/// Where someone stands, or the foot of something to use.
struct Spot {
    /// A resident's id in the town; a task's target in a hand-built area.
    std::string Name;
    Point At;
    bool Person = false;
    /// For a prop that only some chapters show: its picture, and the name of that picture's file.
    std::string File;
    Canvas Picture;
};

/// What the game needs to know of a place, in the pixels of its picture.
struct Layout {
    std::string Area;
    std::string File;
    int TilesWide = 0, TilesHigh = 0;
    /// A hand-built area's centre, in world units. The game lays out the town's own maps itself.
    std::optional<Point> WorldCenter;
    /// An outdoor place gets a night picture too.
    bool Outdoors = false;

    Point Spawn;
    /// On a street the first is the road band, whose two ends lead to the neighbouring streets.
    std::vector<Box> Walk;
    std::vector<Box> Blocks;
    std::vector<Door> Doors;
    std::vector<Spot> Spots;
};

} // namespace Dovi::Art::City
