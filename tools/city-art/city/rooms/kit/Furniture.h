#pragma once

#include "city/rooms/kit/Assembly.h"
#include "city/rooms/kit/Surfaces.h"

namespace Dovi::Art::City::Indoors {

enum class Facing { South, North, East, West };

/// A box seen from above and in front, not yet outlined.
Canvas Block(int width, int depth, int height, const Ramp& top, const Ramp& front);

Canvas Table(int width, int depth, const Ramp& wood);
Canvas CoveredTable(int width, int depth, const Surface& cloth);
Canvas RoundTable(int width, const Ramp& top);
Canvas Desk(int width, const Ramp& wood);
/// A shop's counter, panelled or with a name on its front.
Canvas Counter(int width, const Ramp& top, const Ramp& front, std::string_view name = {});
Canvas Cupboard(int width, int height, const Ramp& wood);
Canvas Drawers(int width, int count, const Ramp& paint);

Canvas Chair(const Ramp& paint, Facing facing = Facing::South);
Canvas Stool(const Ramp& plastic);
/// A plank on legs.
Canvas Form(int width, const Ramp& wood);
/// A slatted bench with a back, facing south or north.
Canvas Bench(int width, const Ramp& wood, Facing facing = Facing::South);
/// Waiting-room seats bolted to one beam.
Canvas LinkedSeats(int count, const Ramp& plastic);
Canvas Sofa(int seats, const Ramp& cloth);
Canvas Bed(const Ramp& wood, const Surface& blanket);

/// A rug with a border and a fringe.
Canvas Rug(int width, int height, const Surface& field, const Ramp& border);
Canvas Doormat(const Ramp& paint, std::string_view word = {});
Canvas Carton(int width, int height, std::string_view label = {});
/// A board held at eye level on two legs.
Canvas OnLegs(const Canvas& board, int height, const Ramp& wood);

} // namespace Dovi::Art::City::Indoors
