#pragma once

#include "city/streets/kit/Surfaces.h"

namespace Dovi::Art::City::Outdoor {

/// A wall with its shaded side and its splashed foot.
void Wall(Prop& house, Box box, const Ramp& paint, const Surface& surface);
void Wall(Prop& house, Box box, const Ramp& paint);
/// A skirting of stone along a wall's foot.
void Plinth(Prop& house, Box box);
void Ledge(Prop& house, Box box, const Ramp& paint);
void Pillar(Prop& house, Box box, const Ramp& paint);
void Railing(Canvas& canvas, Box box, const Ramp& paint);

/// Glass with curtains, lit at night.
void Window(Prop& house, Box box, const Ramp& frame, const Ramp& curtain = Cream);
/// A window between louvred shutters, which close at night.
void ShutteredWindow(Prop& house, Box box, const Ramp& paint);
/// A pointed arch, filled with `fill` and lit at night.
void Arch(Prop& house, Box box, const Ramp& frame, const Surface& fill);
void PanelDoor(Prop& house, Box box, const Ramp& paint);
void GlassDoor(Prop& house, Box box, const Ramp& frame);
/// Plate glass over shelves of goods in these colours; without any, over an office's blinds.
void ShopWindow(Prop& house, Box box, const Ramp& frame, std::span<const Ramp> goods);
/// An open front with its shelves in the gloom, behind a rolling shutter at night.
void OpenShop(Prop& house, Box box, std::span<const Ramp> goods);
void Shutter(Canvas& canvas, Box box, const Ramp& paint);

/// Large letters, over a line of small ones if there is a `caption`.
void Signboard(Prop& house, Box box, const Ramp& board, Pixel ink, std::string_view title,
               std::string_view caption = {});
/// A small notice that fits its lines.
Canvas Notice(const std::vector<std::string_view>& lines, const Ramp& board, Pixel ink);
void WallLamp(Prop& house, Point at);

} // namespace Dovi::Art::City::Outdoor
