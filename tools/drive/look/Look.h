#pragma once

#include <nlohmann/json.hpp>

namespace Dovi::Drive {

/// The game as a player would see it now: scene, screen, area, player, marker, texts, buttons and things.
nlohmann::ordered_json Look();

} // namespace Dovi::Drive
