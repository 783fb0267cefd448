/*
 * Times frames of a player walking in a built test scene and counts what they allocate. Input is
 * derived from a running frame number, so warm-up and timed frames continue one repeating route.
 */
#include "Allocations.h"
#include "base/MemoryPreferenceStore.h"
#include "device/VirtualDevice.h"
#include "support/StationScene.h"

#include <benchmark/benchmark.h>

namespace Dovi {
namespace {

/// One frame, simulated and composed, of walking and sprinting up and down the station's forecourt.
void WalkingFrame(benchmark::State& state) {
    constexpr int FramesPerLeg = 60, WarmLegs = 8;
    MemoryPreferenceStore store;
    Drive::VirtualDevice device(store);
    Testing::BuildStationScene();
    Player::PlayerController::Find()->Body().SetPosition(Authored::HandBuiltArea("Depan stasiun").Spawn());

    int frame = 0;
    const auto walk = [&] {
        // Legs last 60 frames and repeat in fours: right, left, then right and left again with
        // Shift held. The 480 warm-up frames thus cover the whole pattern twice before anything is
        // counted.
        const int leg = frame++ / FramesPerLeg;
        Input::FeedKey(Key::D, leg % 2 == 0);
        Input::FeedKey(Key::A, leg % 2 == 1);
        Input::FeedKey(Key::LeftShift, leg % 4 >= 2);
        device.Frames();
        benchmark::DoNotOptimize(device.App().Compose());
    };
    while (frame < WarmLegs * FramesPerLeg)
        walk();

    std::int64_t allocated = 0;
    for (auto _ : state) {
        const std::int64_t before = Bench::Allocations();
        walk();
        allocated += Bench::Allocations() - before;
    }
    state.counters["allocations"] = double(allocated);
}
BENCHMARK(WalkingFrame)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace Dovi
