#pragma once

#include "base/PreferenceStore.h"

#include <filesystem>
#include <functional>
#include <string>

namespace Dovi::Engine {

/// What the program around the game provides.
struct Host {
    PreferenceStore* Store = nullptr;
    std::filesystem::path AssetFolder;
    std::filesystem::path FontFolder;
    std::function<void(const std::string& address)> ShowPage;
    bool Silent = false;

    // What the game asks of it in return.
    int TargetFrameRate = 60;
    bool QuitRequested = false;
};

PreferenceStore& Preferences();

/// Opens a page in the player's browser. Anything but an https address is refused with a warning.
bool OpenPage(const std::string& address);

void SetTargetFrameRate(int framesPerSecond);

/// Ends the application after this frame; components hear `OnApplicationQuit` first.
void Quit();

} // namespace Dovi::Engine
