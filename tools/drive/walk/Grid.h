#pragma once

#include "base/Rect.h"

#include <vector>

namespace Dovi::Drive {

/// Square cells over a rectangle of the world, numbered row by row.
class Grid {
public:
    static constexpr float CellSize = 1.f / 16;

    explicit Grid(Rect area) : _origin(area.Min), _size(Vec2i(glm::ceil(area.Size() / CellSize)) + 1) {}

    std::size_t Count() const { return std::size_t(_size.x) * std::size_t(_size.y); }
    Vec2 PointOf(std::size_t cell) const { return _origin + Vec2(Coordinates(cell)) * CellSize; }

    /// A point outside gives the nearest cell of the rim.
    std::size_t CellAt(Vec2 point) const { return Index(Clamped(glm::round((point - _origin) / CellSize))); }

    template <class Visit>
    void ForEachWithin(Rect area, Visit visit) const {
        const Vec2i first = Clamped(glm::ceil((area.Min - _origin) / CellSize));
        const Vec2i last = Clamped(glm::floor((area.Max - _origin) / CellSize));
        for (int y = first.y; y <= last.y; ++y)
            for (int x = first.x; x <= last.x; ++x)
                visit(Index({x, y}));
    }

    /// Visits the eight cells around one, each with its distance in cells.
    template <class Visit>
    void ForEachNeighbour(std::size_t cell, Visit visit) const {
        const Vec2i at = Coordinates(cell);
        for (int y = std::max(at.y - 1, 0); y <= std::min(at.y + 1, _size.y - 1); ++y)
            for (int x = std::max(at.x - 1, 0); x <= std::min(at.x + 1, _size.x - 1); ++x)
                if (x != at.x || y != at.y)
                    visit(Index({x, y}), x != at.x && y != at.y ? 1.41421356f : 1.f);
    }

private:
    Vec2i Clamped(Vec2 at) const { return Vec2i(glm::clamp(at, Vec2(0), Vec2(_size - 1))); }
    Vec2i Coordinates(std::size_t cell) const { return {int(cell) % _size.x, int(cell) / _size.x}; }
    std::size_t Index(Vec2i at) const { return std::size_t(at.y * _size.x + at.x); }

    Vec2 _origin;
    Vec2i _size;
};

} // namespace Dovi::Drive
