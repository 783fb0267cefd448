#pragma once

#include "city/rooms/kit/Assembly.h"
#include "city/rooms/kit/Surfaces.h"

namespace Dovi::Art::City::Indoors {

/// Sky, trees and a neighbour's roof, as any window in town shows them. At night the neighbour's window is lit.
Canvas TownView(int width, int height, Hour hour = Hour::Day);
/// A casement with a sill and a row of vents above it.
Canvas Window(int width, int height, const Ramp& frame, Hour hour = Hour::Day);
/// Curtains tied back, or drawn at night.
Canvas Curtained(const Canvas& window, const Ramp& cloth, Hour hour = Hour::Day);
/// Shutters open, or closed at night.
Canvas Shuttered(const Canvas& window, const Ramp& wood, Hour hour = Hour::Day);
/// A window half covered by a slatted blind, let all the way down at night.
Canvas Blinded(Canvas window, const Ramp& slats, Hour hour = Hour::Day);

enum class Arch { Round, Pointed };
/// The picture cut to an arch and set in a moulding.
Canvas Arched(const Canvas& view, Arch arch, const Ramp& moulding, int thickness);

Canvas PanelDoor(const Ramp& wood, const Ramp& frame, std::string_view plate = {});
Canvas Pilaster(int height, const Ramp& paint);
/// The picture in a bevelled frame.
Canvas Framed(const Canvas& picture, const Ramp& frame, int thickness = 2);

/// A name in large capitals.
Canvas Nameboard(std::string_view name, const Ramp& paint, Pixel letters = Paper);
/// Lines of small capitals.
Canvas Notice(const std::vector<std::string_view>& lines, Pixel ground, Pixel letters);
/// A heading over a picture.
Canvas Poster(std::string_view heading, const Canvas& picture, const Ramp& paint);
/// A cork board of pinned papers.
Canvas Pinboard(int width, int height, std::string_view heading);
/// A blackboard or whiteboard with its ledge, not yet written on.
Canvas WritingBoard(int width, int height, Pixel ground, const Ramp& frame);
struct Price {
    std::string_view Item, Amount;
};
void WritePrices(Canvas& board, Box column, const std::vector<Price>& prices, Pixel item, Pixel amount);

Canvas Clock(int size, const Ramp& rim);
Canvas Calendar();
/// The painting in every Indonesian home: two mountains, the sun and a road through rice fields.
Canvas Landscape();
Canvas Certificate();
Canvas Mirror(int width, int height, const Ramp& frame);
Canvas WallFan();
Canvas AirConditioner();
Canvas Pendant(int drop, const Ramp& shade);
Canvas Sconce();
Canvas TubeLight();
Canvas Bunting(int width);
/// Strips of single-serving sachets over a string.
Canvas Sachets(int strips);

} // namespace Dovi::Art::City::Indoors
