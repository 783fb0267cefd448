/*
 * Keeps a rectangle of values row after row in one vector. Both sides must be at least 1, because
 * Index clamps to the size minus one.
 */
#pragma once

#include "story/stage/Space.h"

#include <vector>

namespace Dovi::Art::Story {

/// One value a pixel. Reading beyond an edge gives the edge's value.
template <class Value>
class Grid {
public:
    explicit Grid(Vec2i size, Value fill = {}) : _size(size), _values(std::size_t(size.x * size.y), fill) {}

    Vec2i Size() const { return _size; }
    bool Holds(Vec2i at) const { return at.x >= 0 && at.y >= 0 && at.x < _size.x && at.y < _size.y; }
    Value& operator[](Vec2i at) { return _values[Index(at)]; }
    const Value& operator[](Vec2i at) const { return _values[Index(at)]; }

    template <class Visit>
    void Each(Visit visit) const {
        for (int y = 0; y < _size.y; ++y)
            for (int x = 0; x < _size.x; ++x)
                visit(Vec2i(x, y));
    }

private:
    // In a grid 4 wide and 3 high, (5, 1) is clamped to (3, 1) and gives 1 * 4 + 3 = 7. Writing
    // beyond an edge therefore changes the edge's value.
    std::size_t Index(Vec2i at) const {
        return std::size_t(std::clamp(at.y, 0, _size.y - 1) * _size.x + std::clamp(at.x, 0, _size.x - 1));
    }

    Vec2i _size;
    std::vector<Value> _values;
};

} // namespace Dovi::Art::Story
