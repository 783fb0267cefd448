#pragma once

#include "common/Canvas.h"

#include <filesystem>

namespace Dovi::Art {

/// Writes exactly these pixels, with a palette if there are at most 256 colours (see `Quantized`). Makes the folder
/// if need be, and throws if the file cannot be written.
void SavePng(const Canvas& canvas, const std::filesystem::path& path);

/// Throws if the file is missing or no PNG.
Canvas LoadPng(const std::filesystem::path& path);

} // namespace Dovi::Art
