/*
 * Keeps preferences in one ordered map whose values are either an int or a string. Reads go
 * through `Find`, which gives null for a missing key and for the other type alike, so both end in
 * the fallback.
 */
#include "base/MemoryPreferenceStore.h"

namespace Dovi {

bool MemoryPreferenceStore::HasKey(std::string_view key) const {
    return _values.find(key) != _values.end();
}

int MemoryPreferenceStore::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

std::string MemoryPreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void MemoryPreferenceStore::SetInt(std::string_view key, int value) {
    // Replaces whatever the key held, even a string.
    _values[std::string(key)] = value;
}

void MemoryPreferenceStore::SetString(std::string_view key, std::string_view value) {
    _values[std::string(key)] = std::string(value);
}

void MemoryPreferenceStore::DeleteKey(std::string_view key) {
    if (const auto found = _values.find(key); found != _values.end())
        _values.erase(found);
}

} // namespace Dovi
