#pragma once

#include "city/streets/kit/Brush.h"

namespace Dovi::Art::City::Outdoor {

/// All of these face right.
Prop Motorbike(const Ramp& paint);
Prop Bicycle(const Ramp& paint);
Prop Becak(const Ramp& paint);
Prop Angkot(const Ramp& paint, std::string_view route, Pixel livery = Chalk);
/// A hawker's cart with a glass case and a pot, lit by a lamp at night.
Prop FoodCart(const Ramp& paint, std::string_view dish);

} // namespace Dovi::Art::City::Outdoor
