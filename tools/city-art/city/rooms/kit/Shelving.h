#pragma once

#include "city/rooms/kit/Assembly.h"
#include "common/Random.h"

#include <functional>

namespace Dovi::Art::City::Indoors {

/// Gives the next run of goods along a shelf, at most 9 pixels high.
using Stock = std::function<Canvas(Random&)>;

Canvas Books(Random& random);
Canvas Binders(Random& random);
Canvas Snacks(Random& random);
Canvas Groceries(Random& random);
Canvas Drinks(Random& random);
Canvas Cosmetics(Random& random);
Canvas Medicines(Random& random);
Canvas Crockery(Random& random);
Canvas Jars(Random& random);
Canvas Footwear(Random& random);

/// An open case with one shelf for each stock, from the top down.
Canvas Shelves(int width, const Ramp& frame, const std::vector<Stock>& stocks, std::uint32_t seed = 0);
/// A plank on brackets.
Canvas WallShelf(int width, const Ramp& wood, const Stock& stock, std::uint32_t seed = 0);
/// A lit, glass-doored drinks cooler.
Canvas Cooler(int doors, const Ramp& paint, std::string_view name);
/// A glass case, not yet on its counter, with a shelf for each row of things.
Canvas GlassCase(int width, const Ramp& frame, const std::vector<std::vector<Canvas>>& rows);

} // namespace Dovi::Art::City::Indoors
