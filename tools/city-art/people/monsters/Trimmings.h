#pragma once

#include "people/cel/Cel.h"
#include "people/monsters/Monsters.h"

namespace Dovi::Art::People {

inline constexpr Form Small{.Shade = 2, .Light = 1, .Cast = 1};

/// Whichever of the three belongs to the phase.
template <class T>
T ByPhase(Phase phase, T anticipation, T active, T recovery) {
    return phase == Phase::Anticipation ? anticipation : phase == Phase::Active ? active : recovery;
}

void DrawCoins(Cel& cel, std::initializer_list<Point> corners);
/// The stars round a boss's head that tell the player it is safe to strike.
void DrawDaze(Cel& cel, std::initializer_list<Point> corners);

} // namespace Dovi::Art::People
