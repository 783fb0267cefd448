#pragma once

#include "engine/audio/AudioDevice.h"

namespace Dovi::Engine {

/// The application's sound output.
AudioDevice& Audio();

} // namespace Dovi::Engine
