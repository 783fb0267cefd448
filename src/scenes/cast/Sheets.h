#pragma once

#include "scenes/cast/Cast.h"

namespace Dovi::Authored {

/// A picture of the world that stands on the middle of its bottom edge.
inline Sprite Standing(std::string_view path) {
    return Resources::LoadSprite(path, Cast::PixelsPerUnit, {0.5f, 0});
}

/// One row of a sheet, as a loop.
inline AnimatorController::Clip RowClip(Sprite sheet, Vec2i cellSize, int row, float framesPerSecond) {
    AnimatorController::Clip clip{.FramesPerSecond = framesPerSecond};
    for (int column = 0; column < sheet.Region.Width / cellSize.x; ++column)
        clip.Frames.push_back(sheet.Cell(cellSize, column, row));
    return clip;
}

} // namespace Dovi::Authored
