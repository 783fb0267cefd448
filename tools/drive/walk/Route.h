#pragma once

#include "walk/Grid.h"
#include "walk/Terrain.h"

#include <cstdint>

namespace Dovi::Drive {

/// The way to one place from everywhere that can reach it, so that a walker who drifts needs no new plan. It keeps
/// clear of walls where there is room.
class Route {
public:
    Route(const Terrain& terrain, Vec2 start, Vec2 goal);

    /// The reachable point nearest the goal; none when there is nowhere to stand.
    std::optional<Vec2> End() const;

    /// Whether the goal is room to stand that the start is cut off from.
    bool GoalIsCutOff() const { return _goalIsCutOff; }
    bool IsReachable(Vec2 point) const { return _ground[_grid.CellAt(point)] == Ground::Reachable; }

    /// Where the way from a point leads after that many cells.
    Vec2 Ahead(Vec2 point, int cells) const;

private:
    enum class Ground : std::uint8_t { Blocked, Free, Reachable };

    void MarkFreeGround(const Terrain& terrain);
    void MarkReachable(std::size_t start);
    std::optional<std::size_t> Nearest(Vec2 point, Ground ground) const;
    std::vector<std::uint8_t> MeasureCrowding() const;
    void FlowTo(std::size_t end);

    Grid _grid;
    std::vector<Ground> _ground;
    std::vector<std::size_t> _next;
    std::optional<std::size_t> _end;
    bool _goalIsCutOff = false;
};

} // namespace Dovi::Drive
