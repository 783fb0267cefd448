/*
 * Times the game on a virtual device: start-up, peak memory, chapter reloads, frames on a busy
 * street and the opening of screens. Start-up and peak memory need a process of their own, so
 * `RunErrand` starts this same executable with an errand flag, and `main` then draws and exits
 * without touching the benchmark library. The other benchmarks run in this process, each on its
 * own `Town`, which puts a save in the store and then installs the game. They step it through
 * `Town::Frame`, which simulates a frame and composes it but draws no picture.
 */
#include "Allocations.h"
#include "adventure/AdventureGame.h"
#include "adventure/ChapterFeatures.h"
#include "base/MemoryPreferenceStore.h"
#include "device/VirtualDevice.h"
#include "model/content/AdventureContent.h"
#include "model/save/AdventureSave.h"
#include "scenes/GameScenes.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <malloc.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

namespace Dovi {
namespace {

using namespace Adventure;

constexpr char BusiestStreet[] = "Jalan Pasar";
// `RunErrand` passes these as the child's only argument, and `main` compares that argument with
// the same constants.
constexpr char FirstFrameErrand[] = "--first-frame", EveryAreaErrand[] = "--every-area";

/// Chapter 1 on its seventh day, when every resident has arrived.
struct Town {
    // The save goes into the store before the game is installed on the device that uses that
    // store. `Visit` comes last because it reaches through `AdventureGame::Instance()`.
    Town() {
        AdventureState state;
        state.HighestUnlocked = AdventureContent::ChapterCount;
        state.IntroductionSeen = true;
        state.Day = 7;
        AdventureSave::Store(Store, state);
        InstallGame({.FirstScene = AdventureGame::SceneFor(1), .Demo = false});
        Phone.Frames();
        Visit(Game().Session.AreaIndex(BusiestStreet));
    }

    static ChapterFeatures& Game() { return *AdventureGame::Instance()->Features(); }

    // A negative `area` turns into a huge index in the cast, so `at` throws rather than reading
    // outside the list.
    void Visit(int area) {
        Game().Session.PlacePlayer(Game().Session.Spawns.at(std::size_t(area)));
        Phone.Frames(2);
    }

    void Frame() {
        Phone.Frames();
        // Without this the optimiser could treat the composed result as unused and drop work that
        // is meant to be timed.
        benchmark::DoNotOptimize(Phone.App().Compose());
    }

    void Load(int chapter) {
        Scenes::Load(AdventureGame::SceneFor(chapter));
        Frame();
    }

    // Declared before `Phone`, which is built with a reference to it. Members are destroyed in
    // reverse, so the store also outlives the device.
    MemoryPreferenceStore Store;
    Drive::VirtualDevice Phone{Store};
};

/// Runs this program anew on one errand, and returns what that took.
rusage RunErrand(const char* errand) {
    // `posix_spawn` wants pointers to non-const characters and a null at the end of the list.
    char* const arguments[] = {const_cast<char*>("dovi-bench"), const_cast<char*>(errand), nullptr};
    pid_t child = 0;
    int status = -1;
    rusage used{};
    // The order matters: there is a child to wait for only if the spawn worked, and `status` means
    // something only once `wait4` has filled it. A non-zero status covers both a failing exit code
    // and death by a signal. `wait4` reports this one child's usage, where `getrusage` would mix
    // in earlier children.
    if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, arguments, environ) != 0 ||
        wait4(child, &status, 0, &used) < 0 || status != 0)
        throw std::runtime_error("The errand failed.");
    return used;
}

// Unlike `Town`, this starts from a store with no save in it and with the default install options.
void DrawFirstFrame() {
    MemoryPreferenceStore store;
    Drive::VirtualDevice phone(store);
    InstallGame();
    phone.Frames();
    phone.Picture();
}

void DrawEveryArea() {
    Town town;
    for (int chapter = 1; chapter <= AdventureContent::ChapterCount; ++chapter) {
        town.Load(chapter);
        town.Phone.Picture();
        // The picture above is taken before Escape, so whatever the chapter shows on loading
        // counts towards the peak too.
        town.Phone.PressKey(Key::Escape);
        for (int area = 0; area < int(Town::Game().Session.Spawns.size()); ++area) {
            town.Visit(area);
            town.Phone.Picture();
        }
    }
}

void ProcessStartToMenu(benchmark::State& state) {
    for (auto _ : state)
        RunErrand(FirstFrameErrand);
}
// The work happens in the child, so this process uses hardly any CPU time. Real time is what must
// be reported and what must decide the number of iterations.
BENCHMARK(ProcessStartToMenu)->Unit(benchmark::kMillisecond)->UseRealTime();

void PeakMemoryOverEveryArea(benchmark::State& state) {
    // Linux gives `ru_maxrss` in KiB, so 204800 becomes 200 MiB.
    for (auto _ : state)
        state.counters["MiB"] = double(RunErrand(EveryAreaErrand).ru_maxrss) / 1024;
}
BENCHMARK(PeakMemoryOverEveryArea)->Unit(benchmark::kMillisecond)->Iterations(1);

void ChapterLoad(benchmark::State& state) {
    constexpr int WarmLoads = 20;
    Town town;
    // The warm loads let caches and one-off allocations settle first, so that the growth measured
    // below comes from repeated loading.
    for (int i = 0; i < WarmLoads; ++i)
        town.Load(1);
    const std::int64_t liveBefore = Bench::LiveBytes();
    // This also sees memory taken with `malloc` directly, which `LiveBytes` does not. The field is
    // unsigned, so both readings become doubles before they are subtracted, and a heap that shrank
    // gives a negative figure.
    const std::size_t before = mallinfo2().uordblks;
    for (auto _ : state)
        town.Load(1);
    // Both are read before the counters themselves allocate.
    const double live = double(Bench::LiveBytes() - liveBefore), heap = double(mallinfo2().uordblks) - double(before);
    // The growth is the sum over all iterations, not per load: 64 bytes kept by each of 100 loads
    // would show as 6400.
    state.counters["live_growth_bytes"] = live;
    state.counters["heap_growth_bytes"] = heap;
}
BENCHMARK(ChapterLoad)->Unit(benchmark::kMillisecond)->Iterations(100);

/// Up and down the street, past its people. A frame is steady unless the clock ticks, the game saves or someone new
/// comes within reach.
void StreetFrame(benchmark::State& state) {
    constexpr int WarmFrames = 1000;
    constexpr float Stretch = 8;
    constexpr Vec2 ToThePavement{0, 0.66f};
    Town town;
    const float start = Town::Game().Session.PlayerPosition().x;
    // The step onto the pavement has no x part, so `start` still holds as the origin of the walk.
    Town::Game().Session.PlacePlayer(Town::Game().Session.PlayerPosition() + ToThePavement);
    bool east = true;
    int frame = 0;
    const auto walk = [&] {
        const float x = Town::Game().Session.PlayerPosition().x - start;
        // The direction flips only at the ends. Going east, x = 8.1 turns the player west; at x =
        // 3 the second test keeps them going west, until x falls below 0.
        east = east ? x < Stretch : x < 0;
        ++frame;
        // Both keys are fed every frame, so exactly one is held and a turn releases the other.
        Input::FeedKey(Key::D, east);
        Input::FeedKey(Key::A, !east);
        town.Frame();
    };
    while (frame < WarmFrames)
        walk();

    const ChapterSession& session = Town::Game().Session;
    const auto& clock = *Systems::TimeSystem::Instance();
    std::vector<double> microseconds;
    std::int64_t allocations = 0;
    int drawCalls = 0;
    for (auto _ : state) {
        // The tuple holds copies, so comparing one from before the frame with one from after shows
        // whether the clock, the save time or the interaction target changed.
        const auto events = [&] {
            return std::tuple(clock.CurrentMinute(), session.SavedAt(), session.Player->InteractionTarget());
        };
        const auto steady = events();
        const std::int64_t allocated = Bench::Allocations();
        const auto began = std::chrono::steady_clock::now();
        walk();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
        // A frame with such an event adds nothing to the allocation count, though its time is
        // still recorded.
        allocations += events() == steady ? Bench::Allocations() - allocated : 0;
        // Manual time, in seconds, keeps the bookkeeping around `walk` out of the result. It goes
        // with `UseManualTime` in the registration.
        state.SetIterationTime(took.count());
        // The vector may allocate as it grows, but only after this frame's count was taken and
        // before the next one starts.
        microseconds.push_back(took.count() * 1e6);
    }
    // Apart from the timed frames, as the software rasteriser leaves the caches cold for the frame after it.
    constexpr int DrawnFrames = 50, DrawEvery = 60;
    // These 3000 further frames give 50 pictures, at frames 0, 60, 120 and so on up to 2940,
    // spread along the walk. The highest draw call count among them is kept.
    for (int drawn = 0; drawn < DrawnFrames * DrawEvery; ++drawn) {
        walk();
        if (drawn % DrawEvery == 0) {
            town.Phone.Picture();
            drawCalls = std::max(drawCalls, town.Phone.DrawCalls());
        }
    }
    // Had the walk ended elsewhere, or with exploring blocked, the figures would not describe this
    // street, so the run is reported as an error.
    if (!Town::Game().Session.CanExplore() || Town::Game().Session.AreaName() != BusiestStreet)
        state.SkipWithError("The walk left the street.");
    std::sort(microseconds.begin(), microseconds.end());
    // With 3000 sorted times this is index 2970. The index stays below the size for any non-empty
    // list, and the fixed iteration count ensures there are entries.
    state.counters["p99_us"] = microseconds[microseconds.size() * 99 / 100];
    state.counters["draw_calls"] = drawCalls;
    state.counters["allocations"] = double(allocations);
}
BENCHMARK(StreetFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000)->UseManualTime();

// Nothing closes the screen between iterations, so `open` must also work when its screen is
// already up from the previous pass.
void OpenScreen(benchmark::State& state, void (*open)()) {
    Town town;
    for (auto _ : state) {
        open();
        town.Frame();
    }
}

// Time moves on by 0.2 between opening the phone and looking up the app's button by name. The
// click goes straight to the component, not through touch input.
void PressOnPhone(std::string_view app) {
    Town::Game().Handset.OpenPhone();
    Time::Advance(0.2f);
    Scenes::FindByName(app)->GetComponent<Button>()->Click();
}

void OpenBoard() {
    const ActivityBoard& board = *AdventureContent::Shared(1).Tasks.at(1).Board;
    // The lambda captures the board that the content holds, not a copy on this function's stack.
    Town::Game().Boards.OpenBoard({.Board = &board, .Placements = [&board] { return board.BlankPlacements(); }});
}

void OpenPause() {
    // From the second iteration on the game is still paused by the previous one, so it is resumed
    // first and `Pause` has something to do.
    Town::Game().Pausing.Resume();
    Town::Game().Pausing.Pause();
}

BENCHMARK_CAPTURE(OpenScreen, Bag, [] { Town::Game().Bag.Bag(); })->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(OpenScreen, Journal, [] { Town::Game().Book.Journal(0); })->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(OpenScreen, PhoneMap, [] { PressOnPhone("Peta"); })->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(OpenScreen, Investments, [] { PressOnPhone("Investasi"); })->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(OpenScreen, Board, OpenBoard)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(OpenScreen, Pause, OpenPause)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Dovi

int main(int argc, char** argv) {
    // The errand is checked before `benchmark::Initialize`, so the library does not get to see a
    // flag it does not know.
    const std::string_view errand = argc > 1 ? argv[1] : "";
    if (errand == Dovi::FirstFrameErrand) {
        Dovi::DrawFirstFrame();
    } else if (errand == Dovi::EveryAreaErrand) {
        Dovi::DrawEveryArea();
    } else {
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
    }
}
