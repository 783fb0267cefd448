/*
 * Lists what a chapter can be showing and turns each value into its name.
 */
#pragma once

#include <array>
#include <string_view>

namespace Dovi::Adventure {

/// The screen that a chapter shows.
enum class CampaignActivity { World, Dialogue, Puzzle, Journal, Pause, Ending, Combat, Bag, Item, Phone };

constexpr std::string_view NameOf(CampaignActivity activity) {
    // Indexed by the enumerator's value, so both lists must keep the same order.
    constexpr std::array Names{"World",  "Dialogue", "Puzzle", "Journal", "Pause",
                               "Ending", "Combat",   "Bag",    "Item",    "Phone"};
    return Names[std::size_t(activity)];
}

} // namespace Dovi::Adventure
