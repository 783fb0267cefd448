#pragma once

#include "story/stage/Tone.h"

namespace Dovi::Art::Story {

/// The light of an hour of the day.
struct Mood {
    /// Towards the sun.
    Vec3 Sun{-1, 1, -0.5f};
    Rgb Sunlight{0};
    /// What lights a shadow from above, and from the ground.
    Rgb Skylight{1}, Bounce{1};
    Rgb Haze{1};
    /// The distance at which a thing is half lost in the haze.
    float HazeDistance = 200;
    /// How brightly a metre of sunlit air shows, indoors.
    float Beams = 0;
    /// How far into the open a corner's darkness reaches.
    float CornerReach = 1.2f;
    /// Beyond this nothing is outlined.
    float LineDistance = 45;
    /// How much the picture's corners darken.
    float Vignette = 0.15f;
};

} // namespace Dovi::Art::Story
