#pragma once

#include "engine/Engine.h"

namespace Dovi::Adventure {

/// An outlined name or mark at height `y` over an object, in front of the whole world.
WorldText& WorldLabel(GameObject& parent, std::string_view text, float y, float size, Color color,
                      float outlineWidth = 0.3f);

} // namespace Dovi::Adventure
