#pragma once

#include <algorithm>

namespace Dovi::Art {

/// A pixel's place: x grows to the right and y downwards.
struct Point {
    int X = 0, Y = 0;

    constexpr Point operator+(Point other) const { return {X + other.X, Y + other.Y}; }
    constexpr Point operator-(Point other) const { return {X - other.X, Y - other.Y}; }
    constexpr bool operator==(const Point&) const = default;
};

/// `W` by `H` pixels from a top-left corner.
struct Box {
    int X = 0, Y = 0, W = 0, H = 0;

    /// The first column and the first row that lie outside.
    constexpr int Right() const { return X + W; }
    constexpr int Bottom() const { return Y + H; }

    constexpr Point Corner() const { return {X, Y}; }
    constexpr Point Center() const { return {X + W / 2, Y + H / 2}; }
    constexpr bool Empty() const { return W <= 0 || H <= 0; }
    constexpr bool Contains(Point p) const { return p.X >= X && p.X < Right() && p.Y >= Y && p.Y < Bottom(); }
    constexpr Box Inset(int by) const { return {X + by, Y + by, W - 2 * by, H - 2 * by}; }
    constexpr Box Moved(int dx, int dy) const { return {X + dx, Y + dy, W, H}; }

    constexpr Box Intersect(Box other) const {
        const int x = std::max(X, other.X), y = std::max(Y, other.Y);
        return {x, y, std::min(Right(), other.Right()) - x, std::min(Bottom(), other.Bottom()) - y};
    }

    constexpr bool operator==(const Box&) const = default;
};

} // namespace Dovi::Art
