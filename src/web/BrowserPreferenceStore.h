#pragma once

#include "base/MemoryPreferenceStore.h"

#include <optional>

namespace Dovi::Web {

/// The store as one item of the browser's local storage, which the browser replaces whole or not at all.
class BrowserPreferenceStore : public MemoryPreferenceStore {
public:
    BrowserPreferenceStore();

    void Save() override;

private:
    /// What was stored but could not be read, until it is safe under another name.
    std::optional<std::string> _unreadable;
};

} // namespace Dovi::Web
