#pragma once

#include "base/Rect.h"

#include <string>
#include <vector>

namespace Dovi::Engine {

// Areas here are screen pixels from the top left, as on a screenshot.

struct SeenText {
    std::string Content;
    Rect Area;

    /// As drawn, in reference pixels.
    float Size = 0;
    bool Fits = true;
    bool InWorld = false;
};

struct SeenButton {
    std::string Label;
    Rect Area;
    bool Enabled = true, Focused = false;

    /// Enabled, but ignoring presses for now, though it looks no different: in a new screen's first moment, or in a
    /// state of the game in which its press does nothing.
    bool Ignoring = false;

    bool TakesPresses() const { return Enabled && !Ignoring; }
};

/// What a player would see now, for tools and tests.
namespace Inspection {

/// Every text drawn, whole and without tags, in drawing order.
std::vector<SeenText> Texts();

/// Every button that a finger could reach, back to front. One with no text goes by its object's name.
std::vector<SeenButton> Buttons();

} // namespace Inspection
} // namespace Dovi::Engine
