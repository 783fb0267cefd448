#pragma once

#include "common/Canvas.h"

namespace Dovi::Art::People {

/// The picture with an outline that keeps a trace of the colour it borders. It needs a clear margin of one pixel.
Canvas Inked(const Canvas& picture);

} // namespace Dovi::Art::People
