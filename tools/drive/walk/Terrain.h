#pragma once

#include "framework/player/PlayerController.h"

namespace Dovi::Drive {

/// The floor that the player can walk on from where it stands, and what is in the way there. Every rectangle is moved
/// so that it can be tested against the position of the player's body.
struct Terrain {
    /// Doors are in the way, but for one that stands on `goal`.
    static Terrain Survey(const Player::PlayerController& player, Vec2 goal);

    std::vector<Rect> Floors, Obstacles;
    Vec2 FeetHalfExtents{0};

    Rect Bounds() const;
    bool FeetFitAt(Vec2 point) const;
};

} // namespace Dovi::Drive
