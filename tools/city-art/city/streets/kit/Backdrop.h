#pragma once

#include "city/streets/kit/Brush.h"

namespace Dovi::Art::City::Outdoor {

/// The sky, the volcano with its peak over column `peak`, and the trees and roofs of the kampung behind a street.
Prop Backdrop(int width, int height, int peak);

} // namespace Dovi::Art::City::Outdoor
