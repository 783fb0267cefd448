#pragma once

#include "engine/Engine.h"

namespace Dovi::UI {

/// Reveals a text letter by letter, with soft blips, on game time.
Routine Typewrite(Handle<Text> text);

} // namespace Dovi::UI
