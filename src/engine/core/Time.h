#pragma once

#include <cstdint>

/// Game time follows the time scale; unscaled time does not. Both start at 0 with the application.
namespace Dovi::Engine::Time {

inline constexpr float FixedDelta = 1.f / 60;

float Delta();
float UnscaledDelta();
double Now();
double UnscaledNow();
std::int64_t FrameCount();

float Scale();
void SetScale(float scale);

/// The application's own step; nothing else calls it.
void Advance(float seconds);

} // namespace Dovi::Engine::Time
