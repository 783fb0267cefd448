/*
 * Small scalar and vector helpers on top of glm, for blending, measuring and stepping towards a
 * target.
 */
#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <algorithm>
#include <cmath>

namespace Dovi {

using Vec2 = glm::vec2;
using Vec2i = glm::ivec2;

inline constexpr float Pi = 3.14159265358979f;

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

/// `t` is clamped to 0..1.
constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}

inline Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * Clamp01(t);
}

constexpr float InverseLerp(float from, float to, float value) {
    // Equal ends would divide by zero, so they give 0. The ends may also run downwards: from 10 to
    // 0, the value 2.5 gives 0.75.
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

constexpr float SmoothStep(float t) {
    t = Clamp01(t);
    // Flat at both ends, so motion starts and stops gently: 0.25 gives about 0.16, and 0.5 stays
    // 0.5.
    return t * t * (3 - 2 * t);
}

/// Halves go to the even neighbour.
inline int RoundToInt(double value) {
    return int(std::nearbyint(value));
}

inline float Length(Vec2 v) {
    return glm::length(v);
}

inline float SqrLength(Vec2 v) {
    return glm::dot(v, v);
}

inline float Distance(Vec2 a, Vec2 b) {
    return glm::length(a - b);
}

/// A vector too short to have a direction gives zero.
inline Vec2 Normalized(Vec2 v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : Vec2(0);
}

inline Vec2 ClampLength(Vec2 v, float most) {
    return SqrLength(v) > most * most ? Normalized(v) * most : v;
}

inline float MoveTowards(float from, float to, float step) {
    // Landing on `to` itself avoids overshooting: steps of 0.4 from 0 to 1 give 0.4, 0.8, 1.
    return std::abs(to - from) <= step ? to : from + std::copysign(step, to - from);
}

inline Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
    // This test also covers equal points, which have no direction to move in.
    return Distance(from, to) <= step ? to : from + Normalized(to - from) * step;
}

} // namespace Dovi
