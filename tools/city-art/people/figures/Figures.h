#pragma once

#include "common/Canvas.h"

/// The half-length figures of the story scenes.
namespace Dovi::Art::People {

Canvas DoviFigure();
Canvas NayaFigure();
Canvas RakaFigure();
Canvas DimasFigure();
Canvas BuSitiFigure();
Canvas UstadzFaridFigure();
/// Drawn only for her portrait, since she appears in no story scene.
Canvas BuTiniFigure();

/// The part of any figure that the dialogue box shows.
inline constexpr Box PortraitCrop{20, 2, 88, 88};

} // namespace Dovi::Art::People
