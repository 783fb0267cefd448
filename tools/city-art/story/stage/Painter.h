#pragma once

#include "story/stage/Grid.h"
#include "story/stage/Mood.h"
#include "story/stage/Stage.h"

namespace Dovi::Art::Story {

/// Paints a stage over a backdrop as pixel art: light in flat bands, crisp shadows, coloured outlines, lit rims.
Canvas Paint(const Stage& stage, const Mood& mood, const Grid<Rgb>& backdrop);

/// The same with nothing behind it: what the stage does not cover stays clear.
Canvas Paint(const Stage& stage, const Mood& mood);

} // namespace Dovi::Art::Story
