#pragma once

#include "common/Canvas.h"

/// The temptations, as Dovi pictures them.
namespace Dovi::Art::People {

inline constexpr int BossWidth = 52, BossHeight = 62;

enum class Phase { Anticipation, Active, Recovery };

Canvas GamblingBoss(Phase phase);
Canvas DeceitBoss(Phase phase);
Canvas PyramidBoss(Phase phase);

Canvas DanaKilatMonster();

} // namespace Dovi::Art::People
