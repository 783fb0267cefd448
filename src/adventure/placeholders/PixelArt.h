#pragma once

#include "adventure/placeholders/Draw.h"

/// Stand-in scenery, people and objects drawn in code. Each is made at its first request and then shared.
namespace Dovi::Adventure::PixelArt {

/// 384 x 216: a street or a room.
Engine::Sprite Room(int chapter, int area);

/// 24 x 32, dressed by name. Odd and even frames make a two-step walk.
Engine::Sprite Person(std::string_view name, int frame, bool back);

/// 48 x 40, for a kind of activity board.
Engine::Sprite Object(std::string_view kind);

} // namespace Dovi::Adventure::PixelArt
