#pragma once

#include <cstdint>

namespace Dovi::Bench {

/// How often `new` has been called in this process.
std::int64_t Allocations();

/// The bytes asked of `new` and not yet given back. Unlike the C library's own figures, this leaves out what the
/// allocator keeps aside, such as freed blocks it holds for reuse and the rounding of blocks it hands out whole.
std::int64_t LiveBytes();

} // namespace Dovi::Bench
