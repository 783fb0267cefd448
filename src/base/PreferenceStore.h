#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Dovi {

/// The store could not be written. What was on disk before is still there, whole.
struct StoreError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Integers and strings by key. Changes last beyond the process only once saved.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual bool HasKey(std::string_view key) const = 0;

    /// A key that is missing, or holds the other type, gives the fallback.
    virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;

    /// All or nothing. Throws StoreError; the changes then stay in memory, for a later save to write.
    virtual void Save() = 0;
};

} // namespace Dovi
