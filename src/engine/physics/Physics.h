#pragma once

#include "engine/physics/Rigidbody.h"

#include <cstdint>
#include <span>

namespace Dovi::Engine::Physics {

/// Bit n stands for the objects of layer n.
using LayerMask = std::uint32_t;
inline constexpr LayerMask AllLayers = ~0u;

/// Fills `results` with the enabled colliders, triggers too, that overlap a shape, and returns the part that it filled.
/// It sees objects where they are now, and allocates nothing.
std::span<Collider*> Overlap(const Shape& shape, std::span<Collider*> results, LayerMask layers = AllLayers);

/// Brings the simulation up to date with moved objects. Steps and queries do this themselves.
void SyncTransforms();

/// For the frame: runs the fixed steps that are due, each after `beforeStep`.
void Simulate(void (*beforeStep)());

} // namespace Dovi::Engine::Physics
