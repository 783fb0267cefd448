/*
 * Turns surveyed terrain into a field of directions, in which each reachable cell names the next
 * one towards the end. The constructor does all the work, and its order matters: free ground is
 * marked, a flood from the start makes the connected part reachable, the end is picked from that
 * part, and costs spread outwards from it. After that nothing changes, and looking ahead is a
 * search for the nearest cell and a few hops along `_next`.
 */
#include "walk/Route.h"

#include <limits>
#include <queue>

namespace Dovi::Drive {

namespace {

/// Cells nearer a wall than this cost more, and the nearer the more.
constexpr std::uint8_t ComfortCells = 4;
// Added per level of crowding. Right beside a wall the level is 4, so a straight step costs 1 +
// 0.75 * 4 = 4; four cells off it is 1, for a cost of 1.75.
constexpr float CrowdingCost = 0.75f;
constexpr float Infinity = std::numeric_limits<float>::infinity();

/// Someone standing on the goal is met on the near side, not walked round for the sake of a finger's breadth.
Vec2 AimFor(const Terrain& terrain, Vec2 start, Vec2 goal) {
    constexpr float Lean = 0.15f;
    const bool occupied = std::any_of(terrain.Obstacles.begin(), terrain.Obstacles.end(),
                                      [&](const Rect& obstacle) { return obstacle.Contains(goal); });
    // With the goal in the middle of an obstacle one unit wide, the near edge is then 0.35 away
    // and the far one 0.65, so the end falls on the start's side.
    return occupied ? MoveTowards(goal, start, Lean) : goal;
}

} // namespace

Route::Route(const Terrain& terrain, Vec2 start, Vec2 goal)
    : _grid(terrain.Bounds()), _ground(_grid.Count(), Ground::Blocked), _next(_grid.Count()) {
    MarkFreeGround(terrain);
    const std::optional<std::size_t> first = Nearest(start, Ground::Free);
    if (!first)
        return;
    MarkReachable(*first);
    // The flood has turned all it touched from free to reachable, so a goal still free lies on
    // separate ground. A blocked goal does not count.
    _goalIsCutOff = _ground[_grid.CellAt(goal)] == Ground::Free;
    _end = Nearest(AimFor(terrain, start, goal), Ground::Reachable);
    FlowTo(*_end);
}

std::optional<Vec2> Route::End() const {
    return _end ? std::optional(_grid.PointOf(*_end)) : std::nullopt;
}

Vec2 Route::Ahead(Vec2 point, int cells) const {
    // Throws when nothing is reachable, so `End()` has to be checked first. Hops beyond the end
    // stay there, as its cell leads to itself.
    std::size_t cell = Nearest(point, Ground::Reachable).value();
    for (; cells > 0; --cells)
        cell = _next[cell];
    return _grid.PointOf(cell);
}

void Route::MarkFreeGround(const Terrain& terrain) {
    for (const Rect& floor : terrain.Floors) {
        // Only near its edges can the feet hang over a floor, or onto the next.
        const Rect middle(floor.Min + terrain.FeetHalfExtents, floor.Max - terrain.FeetHalfExtents);
        _grid.ForEachWithin(floor, [&](std::size_t cell) {
            const Vec2 point = _grid.PointOf(cell);
            if (_ground[cell] == Ground::Blocked && (middle.Contains(point) || terrain.FeetFitAt(point)))
                _ground[cell] = Ground::Free;
        });
    }
    // Obstacles come last so that they win over the floor beneath. They are already grown by the
    // feet, so a cell's point is enough to test.
    for (const Rect& obstacle : terrain.Obstacles)
        _grid.ForEachWithin(obstacle, [&](std::size_t cell) { _ground[cell] = Ground::Blocked; });
}

void Route::MarkReachable(std::size_t start) {
    std::vector<std::size_t> open{start};
    _ground[start] = Ground::Reachable;
    while (!open.empty()) {
        const std::size_t cell = open.back();
        open.pop_back();
        _grid.ForEachNeighbour(cell, [&](std::size_t neighbour, float distance) {
            // Two corners that only touch leave no way between them.
            if (distance == 1 && _ground[neighbour] == Ground::Free) {
                _ground[neighbour] = Ground::Reachable;
                open.push_back(neighbour);
            }
        });
    }
}

std::optional<std::size_t> Route::Nearest(Vec2 point, Ground ground) const {
    std::optional<std::size_t> nearest;
    float least = Infinity;
    const auto consider = [&](std::size_t cell) {
        const float distance = _ground[cell] == ground ? Distance(_grid.PointOf(cell), point) : Infinity;
        if (distance < least) {
            least = distance;
            nearest = cell;
        }
    };

    // It is nearly always close by, which spares a search of the whole map.
    constexpr float CloseBy = 2 * Grid::CellSize;
    // The corners of this square are about 0.177 away but its sides only 0.125, so a find beyond
    // 0.125 could be beaten by a cell outside it.
    _grid.ForEachWithin(Rect(point, point).Expanded(CloseBy), consider);
    if (least > CloseBy)
        for (std::size_t cell = 0; cell < _grid.Count(); ++cell)
            consider(cell);
    return nearest;
}

std::vector<std::uint8_t> Route::MeasureCrowding() const {
    std::vector<std::uint8_t> crowding(_grid.Count(), 0);
    for (std::size_t cell = 0; cell < crowding.size(); ++cell)
        if (_ground[cell] != Ground::Reachable)
            crowding[cell] = ComfortCells + 1;
    // Each pass gives the cells around one level the next lower: 5 off the reachable ground, then
    // 4 down to 1, and 0 for the rest.
    for (std::uint8_t level = ComfortCells; level > 0; --level)
        for (std::size_t cell = 0; cell < crowding.size(); ++cell)
            if (crowding[cell] == level + 1)
                _grid.ForEachNeighbour(cell, [&](std::size_t neighbour, float) {
                    crowding[neighbour] = std::max(crowding[neighbour], level);
                });
    return crowding;
}

void Route::FlowTo(std::size_t end) {
    const std::vector<std::uint8_t> crowding = MeasureCrowding();
    std::vector<float> costs(_grid.Count(), Infinity);
    using Entry = std::pair<float, std::size_t>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;

    costs[end] = 0;
    _next[end] = end;
    open.emplace(0.f, end);
    while (!open.empty()) {
        const float cost = open.top().first;
        const std::size_t cell = open.top().second;
        open.pop();
        // A cell is queued again whenever its cost drops, and its dearer old entries are passed
        // over here.
        if (cost > costs[cell])
            continue;
        _grid.ForEachNeighbour(cell, [&](std::size_t neighbour, float distance) {
            const float through = cost + distance * (1 + CrowdingCost * crowding[neighbour]);
            if (_ground[neighbour] != Ground::Reachable || through >= costs[neighbour])
                return;
            costs[neighbour] = through;
            _next[neighbour] = cell;
            open.emplace(through, neighbour);
        });
    }
}

} // namespace Dovi::Drive
