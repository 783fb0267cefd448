#pragma once

#include "engine/graphics/Sprite.h"

#include <optional>
#include <string_view>

/// What is packaged with the game, by path without extension: "Kota/city". A missing resource is absent, silently.
namespace Dovi::Engine::Resources {

/// A PNG, point-filtered. Only its header is read until it is first drawn.
Sprite LoadSprite(std::string_view path, float pixelsPerUnit = 100, Vec2 pivot = Vec2(0.5f));

/// A .json or .txt file.
std::optional<std::string> LoadText(std::string_view path);

} // namespace Dovi::Engine::Resources
