#pragma once

#include "engine/Engine.h"

#include <span>

/// The quest items that the game knows, by their exact display name.
namespace Dovi::Systems::ItemCatalog {

struct ItemInfo {
    std::string_view Usage;
    std::string_view FunFact;

    /// Rows of the pixel skin's palette letters, from the top; empty for none.
    std::span<const std::string_view> Icon;
};

/// A name that is not in the catalogue gets general words and no icon.
const ItemInfo& Get(std::string_view itemName);
Sprite Icon(std::string_view itemName);

} // namespace Dovi::Systems::ItemCatalog
