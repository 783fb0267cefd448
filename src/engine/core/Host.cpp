/*
 * Passes the game's requests to the program around it through the shared host record. Without a
 * provided store, preferences live in memory and end with the application. Frame rate and quitting
 * are only noted in the record.
 */
#include "engine/core/Host.h"

#include "base/Log.h"
#include "base/MemoryPreferenceStore.h"
#include "base/WebAddress.h"
#include "engine/core/Shared.h"

namespace Dovi::Engine {

PreferenceStore& Preferences() {
    PreferenceStore* store = Shared<Host>().Store;
    return store ? *store : Shared<MemoryPreferenceStore>();
}

bool OpenPage(const std::string& address) {
    if (!IsSecureAddress(address)) {
        Log::Warning("Only https pages are opened, not '" + address + "'.");
        return false;
    }
    if (const auto& show = Shared<Host>().ShowPage)
        show(address);
    return true;
}

void SetTargetFrameRate(int framesPerSecond) {
    Shared<Host>().TargetFrameRate = std::max(1, framesPerSecond);
}
void Quit() {
    Shared<Host>().QuitRequested = true;
}

} // namespace Dovi::Engine
