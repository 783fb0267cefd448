/*
 * Throws a standard exception, which Guard can catch and log.
 */
#include "engine/core/Handle.h"

#include <stdexcept>

namespace Dovi::Engine {

void ThrowAbsent() {
    throw std::logic_error("An object was used after it was destroyed, or before it was set.");
}

} // namespace Dovi::Engine
