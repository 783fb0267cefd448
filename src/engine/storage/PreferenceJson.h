#pragma once

#include "base/MemoryPreferenceStore.h"

#include <string>
#include <string_view>

namespace Dovi::Engine {

/// One flat JSON object of integers and strings.
std::string WritePreferenceJson(const MemoryPreferenceStore::Values& values);

/// Puts every value that can be understood into the store. False if anything in the text could not be.
[[nodiscard]] bool ReadPreferenceJson(std::string_view text, PreferenceStore& store);

} // namespace Dovi::Engine
