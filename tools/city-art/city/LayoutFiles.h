#pragma once

#include "city/Town.h"

#include <filesystem>

namespace Dovi::Art::City {

/// Writes `Kota/city.json` and `Areas/areas.json`. Throws if a door has no door back or a file cannot be written.
void SaveLayouts(const Town& town, const std::filesystem::path& assets);

} // namespace Dovi::Art::City
