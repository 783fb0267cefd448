#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Dovi::Engine {

/// Absent unless the path is a file that could be read to its end.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

/// Even across a power cut, the file holds either all that it held before or all of `contents`.
/// Throws std::system_error.
void ReplaceFile(const std::filesystem::path& file, std::string_view contents);

} // namespace Dovi::Engine
