#include "engine/core/Host.h"

#include "base/Log.h"
#include "base/MemoryPreferenceStore.h"
#include "engine/core/Shared.h"

#include <algorithm>

namespace Dovi::Engine {
namespace {

bool IsSecureAddress(std::string_view address) {
    constexpr std::string_view Scheme = "https://";
    const auto isPrintable = [](char c) { return c > ' ' && c < 127; };
    return address.starts_with(Scheme) && address.size() > Scheme.size() && address[Scheme.size()] != '/' &&
           std::all_of(address.begin(), address.end(), isPrintable);
}

} // namespace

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
