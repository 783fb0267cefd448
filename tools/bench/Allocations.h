#pragma once

#include <cstdint>

namespace Dovi::Bench {

/// How often `new` has been called in this process.
std::int64_t Allocations();

} // namespace Dovi::Bench
