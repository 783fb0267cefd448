#pragma once

#include <algorithm>
#include <functional>

namespace Dovi::Adventure {

/// Both ends count. A value that is not a number is within nothing.
template <class T>
constexpr bool Within(T value, T least, T most) {
    return value >= least && value <= most;
}

/// Whether no two entries have the same key.
template <class List, class Key>
bool Distinct(const List& list, Key key) {
    for (auto entry = list.begin(); entry != list.end(); ++entry)
        if (std::any_of(list.begin(), entry,
                        [&](const auto& earlier) { return std::invoke(key, earlier) == std::invoke(key, *entry); }))
            return false;
    return true;
}

} // namespace Dovi::Adventure
