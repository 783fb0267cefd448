#pragma once

#include "base/Rect.h"

#include <string>
#include <vector>

namespace Dovi::Survey {

inline constexpr float PixelsPerUnit = 32;

struct Spot {
    std::string Name;
    Vec2 At;
    bool Person = false;
};

struct Door {
    std::string Label, To;
    Rect Trigger;
    /// In the destination's pixels.
    Vec2 Landing;
};

/// A map or a hand-built area as the committed layout files have it, in its picture's pixels unless said otherwise.
struct Map {
    std::string Area, Picture;
    bool HandBuilt = false;
    Vec2 Size, Spawn;
    Rect World;
    std::vector<Rect> Walk, Blocks;
    std::vector<Door> Doors;
    std::vector<Spot> Spots;

    Vec2 ToWorld(Vec2 pixel) const { return World.Min + Vec2(pixel.x, Size.y - pixel.y) / PixelsPerUnit; }
    const Spot* Find(const std::string& name) const;
};

struct Road {
    std::string West, East;
};

struct Pin {
    std::string Area;
    /// As a share of the phone map's width and height.
    Vec2 At;
    bool Up = false;
};

struct Town {
    /// The hand-built areas, then the city's maps where the game lays them.
    std::vector<Map> Maps;
    std::vector<Road> Roads;
    std::vector<Pin> Pins;

    /// Throws if there is none.
    const Map& operator[](const std::string& area) const;
};

const Town& TheTown();

/// Where a road leaves a map, and where someone coming along it lands.
struct RoadEnd {
    Rect Trigger;
    Vec2 Landing;
};

RoadEnd EndOfRoad(const Map& map, bool east);

/// Everywhere the player can walk from a map's spawn, with every person standing on their spot.
class Reach {
public:
    explicit Reach(const Map& map);

    bool Includes(Vec2 position) const;
    bool Touches(const Rect& trigger) const;
    bool ComesWithin(float units, Vec2 point) const;

private:
    std::vector<Vec2> _positions;
};

Rect Feet(Vec2 position);
/// Whether feet at this position are on the floor and clear of every blocker.
bool IsFree(const Map& map, Vec2 position);

} // namespace Dovi::Survey
