#pragma once

#include "city/streets/kit/Brush.h"

namespace Dovi::Art::City::Outdoor {

/// A tiled roof seen from its long side. Its ridge is `hip` pixels shorter than its eave at each end.
void HipRoof(Canvas& canvas, Box box, const Ramp& tiles, int hip);
/// The Javanese roof: a steep crown on a wide, shallow skirt.
void JogloRoof(Canvas& canvas, Box box, const Ramp& tiles);
/// A roof seen end on, running `depth` pixels back from a gable wall.
void GableRoof(Canvas& canvas, Box box, const Ramp& tiles, const Ramp& wall, int depth);
void ZincRoof(Canvas& canvas, Box box, const Ramp& sheet = Zinc);
/// A concrete roof inside its parapet.
void FlatRoof(Canvas& canvas, Box box, const Ramp& parapet);
/// Striped cloth with a scalloped hem.
void Awning(Canvas& canvas, Box box, const Ramp& first, const Ramp& second);

} // namespace Dovi::Art::City::Outdoor
