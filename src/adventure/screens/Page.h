#pragma once

#include <algorithm>

namespace Dovi::Adventure {

/// One page of a list. Even an empty list has one.
struct Page {
    Page(std::size_t itemCount, int perPage, int wanted)
        : Count(std::max(1, (int(itemCount) + perPage - 1) / perPage)), Index(std::clamp(wanted, 0, Count - 1)),
          First(Index * perPage), Rows(std::min(perPage, int(itemCount) - First)) {}

    int Count, Index;

    /// The list's index of the first item on it, and how many it holds.
    int First, Rows;

    bool HasPrevious() const { return Index > 0; }
    bool HasNext() const { return Index < Count - 1; }
};

} // namespace Dovi::Adventure
