/*
 * Reads the command line, then builds the preference store, application, window and game, and runs
 * the window until it returns. All of this happens in the callback, because `options` is filled
 * only once `Launch::Run` has parsed the flags, and because exceptions thrown there become a
 * message and an exit code.
 */
#include "app/launch/Launch.h"
#include "engine/platform/Window.h"
#include "engine/storage/FilePreferenceStore.h"
#include "scenes/GameScenes.h"

#include <random>

using namespace Dovi;

int main(int argc, char** argv) {
    CLI::App program("Dovi: a story of money sense in the town of Cempaka.", "dovi");
    Launch::Options options;
    options.AddTo(program);

    return Launch::Run(program, argc, argv, [&] {
        // Declared before the application, which keeps its address, so it is destroyed after it.
        Engine::FilePreferenceStore store(options.DataFolder.empty() ? Engine::UserDataFolder("dovi")
                                                                     : options.DataFolder);
        Engine::Application application({.Provided = {.Store = &store,
                                                      .AssetFolder = Launch::AssetFolder(),
                                                      .FontFolder = Launch::FontFolder(),
                                                      .ShowPage = Engine::Window::ShowPage},
                                         .ScreenSize = options.Size,
                                         .Seed = std::random_device()()});
        Engine::Window window(application, "Dovi", options.Size);

        BuildSettings settings;
        // `--full` can only switch the demo off; without it the setting keeps its default.
        settings.Demo &= !options.Full;
        settings.Console = DOVI_CONSOLE;
        InstallGame(settings);
        window.Run();
    });
}
