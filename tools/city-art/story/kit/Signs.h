#pragma once

#include "common/Lettering.h"

#include <vector>

namespace Dovi::Art::Story {

/// A framed board: the first line in large letters, the rest in small.
Canvas Signboard(const std::vector<std::string_view>& lines, Pixel ground, Pixel letters);
/// A card with one line of small letters.
Canvas Tag(std::string_view text, Pixel ground, Pixel letters);
/// A sheet whose writing is too small to read.
Canvas Notice(int width, int height, Pixel paper, Pixel heading);
Canvas ClockFace(int diameter);
/// Large letters twice the size, with a dark edge.
Canvas Headline(std::string_view text, Pixel color, Pixel edge);

} // namespace Dovi::Art::Story
