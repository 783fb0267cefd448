/*
 * Keeps a scaled and an unscaled clock, moved together by one call per frame. A new scale counts
 * from the next step on.
 */
#include "engine/core/Time.h"

#include "engine/core/Shared.h"

#include <algorithm>

namespace Dovi::Engine::Time {
namespace {

struct Clocks {
    float Delta = 0, UnscaledDelta = 0, Scale = 1;
    double Now = 0, UnscaledNow = 0;
    std::int64_t Frames = 0;
};

} // namespace

float Delta() {
    return Shared<Clocks>().Delta;
}
float UnscaledDelta() {
    return Shared<Clocks>().UnscaledDelta;
}
double Now() {
    return Shared<Clocks>().Now;
}
double UnscaledNow() {
    return Shared<Clocks>().UnscaledNow;
}
std::int64_t FrameCount() {
    return Shared<Clocks>().Frames;
}
float Scale() {
    return Shared<Clocks>().Scale;
}
void SetScale(float scale) {
    // Game time can stand still at 0, but a negative scale cannot turn it back.
    Shared<Clocks>().Scale = std::max(0.f, scale);
}

void Advance(float seconds) {
    Clocks& clocks = Shared<Clocks>();
    clocks.UnscaledDelta = seconds;
    // A step of 0.02 at scale 0.5 adds 0.01 to game time and 0.02 to unscaled time.
    clocks.Delta = seconds * clocks.Scale;
    clocks.UnscaledNow += clocks.UnscaledDelta;
    clocks.Now += clocks.Delta;
    ++clocks.Frames;
}

} // namespace Dovi::Engine::Time
