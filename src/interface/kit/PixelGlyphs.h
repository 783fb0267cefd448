#pragma once

#include "engine/Engine.h"

namespace Dovi::UI {

/// Gives the pixel font the symbols it lacks, and digits that can be told apart: its own 2, 5 and 8 look alike, and
/// this is a game about amounts.
void DefineOwnGlyphs(Font& font);

} // namespace Dovi::UI
