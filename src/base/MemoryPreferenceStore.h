#pragma once

#include "base/PreferenceStore.h"

#include <map>
#include <variant>

namespace Dovi {

/// A store that forgets everything with the process. Lasting stores extend it with a `Save` of their own.
class MemoryPreferenceStore : public PreferenceStore {
public:
    using Values = std::map<std::string, std::variant<int, std::string>, std::less<>>;

    bool HasKey(std::string_view key) const override;
    int GetInt(std::string_view key, int fallback = 0) const override;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
    void SetInt(std::string_view key, int value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void Save() override {}

    const Values& All() const { return _values; }

private:
    template <class T>
    const T* Find(std::string_view key) const {
        const auto found = _values.find(key);
        return found == _values.end() ? nullptr : std::get_if<T>(&found->second);
    }

    Values _values;
};

} // namespace Dovi
