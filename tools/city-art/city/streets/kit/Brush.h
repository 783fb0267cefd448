#pragma once

#include "city/Prop.h"
#include "city/streets/kit/Paints.h"
#include "common/Lettering.h"
#include "common/Random.h"
#include "common/Sheet.h"

namespace Dovi::Art::City::Outdoor {

/// An outlined block lit from the top left: the start of most things made by hand.
void Slab(Canvas& canvas, Box box, const Ramp& ramp);
/// An upright post, round enough to have a lit side.
void Post(Canvas& canvas, Box box, const Ramp& ramp);
void Ball(Canvas& canvas, Box box, const Ramp& ramp);
void Wheel(Canvas& canvas, Box box);
/// A shadow on what is already drawn there.
void Darken(Canvas& canvas, Box box);
/// Makes this part of the prop shine at night, in its own colours warmed by a lamp.
void Shine(Prop& prop, Box box);

/// A sheet whose digits 0 to 4 are the paint's shades.
Canvas Painted(std::string_view rows, const Ramp& paint);
/// The prop with its shadow on the ground.
Prop Grounded(const Prop& prop);
Prop Mirrored(Prop prop);

} // namespace Dovi::Art::City::Outdoor
