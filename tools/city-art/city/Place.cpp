/*
 * Collects props, blockers and spots for one map, and draws the props over the ground on demand.
 * `_props` stays sorted by depth as it is filled, so `Compose` only has to paint it from front to
 * back of the list.
 */
#include "city/Place.h"

#include <algorithm>

namespace Dovi::Art::City {
namespace {

/// A prop's shadow is part of its picture, but may be walked on.
Box OpaqueBounds(Canvas picture) {
    // The picture is taken by value because the filter erases its translucent pixels.
    picture.Filter(picture.Bounds(), [](int, int, Pixel pixel) { return pixel.A == 255 ? pixel : Clear; });
    return picture.DrawnBounds();
}

} // namespace

Place::Place(Layout layout)
    : _layout(std::move(layout)), _ground(_layout.TilesWide * Tile, _layout.TilesHigh * Tile, Ink) {}

Box Place::Put(const Prop& prop, Point foot) {
    const Box box = Decorate(prop, foot);
    // The part of a prop that sticks out of the map is cut off its blocker.
    Block(OpaqueBounds(prop.Day).Moved(box.X, box.Y).Intersect(_ground.Bounds()));
    return box;
}

Box Place::Decorate(const Prop& prop, Point foot) {
    return Decorate(prop, foot, foot.Y);
}

Box Place::Decorate(const Prop& prop, Point foot, int depth) {
    const Point corner = foot - Point{prop.Width() / 2, prop.Height()};
    // `upper_bound` puts a prop behind its equals in the list: a new 20 among 10, 20, 30 goes just
    // before the 30, so of two props at the same depth the later one is drawn on top.
    const auto firstNearer = std::upper_bound(_props.begin(), _props.end(), depth,
                                              [](int row, const Placed& placed) { return row < placed.Depth; });
    _props.insert(firstNearer, {prop, corner, depth});
    return prop.Day.Bounds().Moved(corner.X, corner.Y);
}

void Place::Object(std::string name, Point foot, std::string file, Canvas picture) {
    _layout.Spots.push_back({std::move(name), foot, false, std::move(file), std::move(picture)});
}

Prop Place::Compose() const {
    Prop whole(_ground);
    for (const Placed& placed : _props)
        whole.Blit(placed.What, placed.Corner);
    return whole;
}

} // namespace Dovi::Art::City
