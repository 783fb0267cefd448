#pragma once

#include "story/stage/Stage.h"

namespace Dovi::Art::Story {

enum class Headwear { Hair, Headscarf, Peci, FarmersHat };
enum class Stance { Standing, Walking, Seated };

/// Someone in the middle distance, who faces the viewer when not turned.
struct Townsperson {
    Headwear Head = Headwear::Hair;
    Pixel Top = Plaster[3];
    Stance Pose = Stance::Standing;
    float Turn = 0;
};

void Person(Stage& stage, Vec3 foot, const Townsperson& who);

/// Dovi from behind with his bag, looking at what the viewer looks at.
Canvas DoviFromBehind();
Canvas SittingCat();
Canvas SleepingCat();
Canvas Hen();

} // namespace Dovi::Art::Story
