#pragma once

#include "base/Log.h"

#include <exception>

namespace Dovi::Engine {

/// Runs a piece of game code. Its failure is logged and costs that one call, not the game.
template <class Call>
void Guard(Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
}

} // namespace Dovi::Engine
