#pragma once

#include "sound/Signal.h"

#include <filesystem>

namespace Dovi::Art::Sound {

/// Writes 16-bit WAV or Ogg Vorbis, by the file's extension; `quality` is Vorbis's, from -0.1 to 1.
void WriteSound(const std::filesystem::path& file, const std::vector<Signal>& channels, float quality);

} // namespace Dovi::Art::Sound
