/*
 * Starts the game on a virtual device and lets a driver play it from standard input, answering on
 * standard output. The options are bound to local variables that parsing fills in, so the store,
 * the device and the game are made inside the callback, which reads them.
 */
#include "app/launch/Launch.h"
#include "driver/Driver.h"
#include "engine/storage/FilePreferenceStore.h"
#include "scenes/GameScenes.h"

#include <iostream>

using namespace Dovi;

int main(int argc, char** argv) {
    CLI::App program("Plays Dovi with no window, by commands on standard input.", "dovi-drive");
    Launch::Options options;
    options.AddTo(program);
    program.get_option("--data-dir")->required();

    BuildSettings settings;
    settings.Console = true;
    std::uint32_t seed = 1;
    std::vector<float> unsafe(4);
    program.add_option("--scene", settings.FirstScene, "The first scene");
    program.add_option("--seed", seed, "The seed of the game's random numbers");
    program.add_option("--safe-area", unsafe, "The pixels that notches cover: LEFT,TOP,RIGHT,BOTTOM")
        ->delimiter(',')
        ->expected(4)
        ->check(CLI::NonNegativeNumber);

    return Launch::Run(program, argc, argv, [&] {
        // Declared before the device, which passes its address on, so that it is destroyed after
        // it.
        FilePreferenceStore store(options.DataFolder);
        Drive::VirtualDevice device(store, {.Size = options.Size,
                                            .Unsafe = {unsafe[0], unsafe[1], unsafe[2], unsafe[3]},
                                            .Seed = seed,
                                            .AssetFolder = Launch::AssetFolder(),
                                            .FontFolder = Launch::FontFolder()});
        // `Full` can turn the demo off but never on.
        settings.Demo &= !options.Full;
        InstallGame(settings);
        device.Frames();
        Drive::Driver(device).Converse(std::cin, std::cout);
    });
}
