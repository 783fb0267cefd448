/*
 * Reads the asset folder and silence setting once, when sound is first asked for.
 */
#include "engine/audio/Audio.h"

#include "engine/core/Host.h"
#include "engine/core/Shared.h"

namespace Dovi::Engine {
namespace {

struct Output {
    AudioDevice Device{Shared<Host>().AssetFolder, Shared<Host>().Silent};
};

} // namespace

AudioDevice& Audio() {
    return Shared<Output>().Device;
}

} // namespace Dovi::Engine
