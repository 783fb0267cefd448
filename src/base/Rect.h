/*
 * A rectangle value type whose operations return new rectangles. Nothing sorts the corners, so the
 * tests and measures rely on `Min` being no greater than `Max` on both axes.
 */
#pragma once

#include "base/Math.h"

namespace Dovi {

/// An axis-aligned rectangle between two corners.
struct Rect {
    Vec2 Min{0}, Max{0};

    constexpr Rect() = default;
    constexpr Rect(Vec2 min, Vec2 max) : Min(min), Max(max) {}
    constexpr Rect(float minX, float minY, float maxX, float maxY) : Min(minX, minY), Max(maxX, maxY) {}

    static Rect FromSize(Vec2 min, Vec2 size) { return {min, min + size}; }
    static Rect FromCenter(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) / 2.f; }
    float Width() const { return Max.x - Min.x; }
    float Height() const { return Max.y - Min.y; }

    /// The edges count as inside.
    bool Contains(Vec2 p) const { return p.x >= Min.x && p.x <= Max.x && p.y >= Min.y && p.y <= Max.y; }

    /// Rectangles that only touch do not overlap.
    bool Overlaps(const Rect& other) const {
        return Min.x < other.Max.x && Max.x > other.Min.x && Min.y < other.Max.y && Max.y > other.Min.y;
    }

    // Clamps each axis by itself, so a point inside comes back unchanged.
    Vec2 ClosestPoint(Vec2 p) const { return glm::min(glm::max(p, Min), Max); }
    // A negative margin shrinks the rectangle; beyond half its size, the corners would cross.
    Rect Expanded(float margin) const { return {Min - margin, Max + margin}; }
    Rect Moved(Vec2 by) const { return {Min + by, Max + by}; }
    // Covers the gap between the two as well. A default rectangle is a point at the origin, not a
    // neutral start, so joining with it stretches the result to the origin.
    Rect Union(const Rect& other) const { return {glm::min(Min, other.Min), glm::max(Max, other.Max)}; }
    bool operator==(const Rect& other) const { return Min == other.Min && Max == other.Max; }
};

} // namespace Dovi
